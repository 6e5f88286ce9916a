#include "shapes.hpp"

#include <cmath>

namespace draw_shapes {

namespace {

constexpr double kNone = NAN;  // no extension line: the dimension touches the feature

QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (QPointF p : points) {
        if (first) path.moveTo(p); else path.lineTo(p);
        first = false;
    }
    path.closeSubpath();
    return path;
}

QPainterPath Rect(double left, double top, double right, double bottom) {
    QPainterPath path;
    path.addRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
    return path;
}

QPainterPath Circle(QPointF centre, double diameter) {
    QPainterPath path;
    path.addEllipse(centre, diameter / 2, diameter / 2);
    return path;
}

// Front view of an E half with its legs up, seen along the depth: the outline
// a wide and f high, two windows of together b - c wide and e deep, a centre
// leg c wide. All in pixels.
struct EFront {
    double left, top, a, b, c, e, f;

    double Right() const { return left + a; }
    double Bottom() const { return top + f; }
    double Mid() const { return left + a / 2; }
    double SpanLeft() const { return Mid() - b / 2; }   // inner face of the left outer leg
    double SpanRight() const { return Mid() + b / 2; }
    double LegLeft() const { return Mid() - c / 2; }    // faces of the centre leg
    double LegRight() const { return Mid() + c / 2; }
    double Floor() const { return top + e; }            // bottom of the windows

    QPainterPath Outline() const {
        return Polygon({{left, Bottom()}, {Right(), Bottom()}, {Right(), top}, {SpanRight(), top},
                        {SpanRight(), Floor()}, {LegRight(), Floor()}, {LegRight(), top}, {LegLeft(), top},
                        {LegLeft(), Floor()}, {SpanLeft(), Floor()}, {SpanLeft(), top}, {left, top}});
    }
};

// The usual dimensions of an E front view: B and C above, A below, F on the
// left and E inside the right-hand window. Offsets are from the view.
struct EFrontDims {
    double b_above = 30, c_above = 14, a_below = 18, f_left = 16, e_from_leg = 11;
};

void DimensionEFront(Sheet& s, const EFront& g, EFrontDims d = {}) {
    s.DimH(g.SpanLeft(), g.SpanRight(), g.top - d.b_above, "B", {g.top, g.top});
    s.DimH(g.LegLeft(), g.LegRight(), g.top - d.c_above, "C", {g.top, g.top});
    s.DimH(g.left, g.Right(), g.Bottom() + d.a_below, "A", {g.Bottom(), g.Bottom()});
    s.DimV(g.top, g.Bottom(), g.left - d.f_left, "F", {g.left, g.left});
    s.DimV(g.top, g.Floor(), g.SpanRight() - d.e_from_leg, "E", {g.SpanRight(), kNone});
}

// Side view of a half seen from the right: the end face of an outer leg, d
// deep and f high, with the window floor hidden behind it.
void SideView(Sheet& s, double left, double top, double d, double f, double floor) {
    s.Edge(Rect(left, top, left + d, top + f));
    s.Hidden(QPointF(left, floor), QPointF(left + d, floor));
}

// ---------------------------------------------------------------- 1 EE,EF

void DrawEe(Sheet& s) {
    const double k = 3.6;  // pixels per mm, for an EE 42/21/15
    const EFront g{42, 48, 42 * k, 30 * k, 12 * k, 15 * k, 21 * k};
    s.Edge(g.Outline());
    DimensionEFront(s, g);
    const double side = 232, d = 15 * k;
    SideView(s, side, g.top, d, g.f, g.Floor());
    s.DimH(side, side + d, g.Bottom() + 18, "D", {g.Bottom(), g.Bottom()});
}

// ---------------------------------------------------------------- 2 UF,UU

void DrawUf(Sheet& s) {
    const double k = 3.0;  // a U half 40 wide, 35 high
    const double left = 52, top = 38, a = 40 * k, b = 20 * k, e = 25 * k, f = 35 * k, d = 15 * k;
    const double right = left + a, bottom = top + f, slot_l = left + (a - b) / 2, slot_r = slot_l + b;
    const double floor = top + e;
    s.EdgePolygon({{left, bottom}, {right, bottom}, {right, top}, {slot_r, top}, {slot_r, floor}, {slot_l, floor},
                   {slot_l, top}, {left, top}});
    s.DimH(left, slot_l, top - 14, "C", {top, top});
    s.DimH(slot_l, slot_r, top - 14, "B", {top, top});
    s.DimH(left, right, bottom + 18, "A", {bottom, bottom});
    s.DimV(top, bottom, left - 16, "F", {left, left});
    s.DimV(top, floor, slot_r - 12, "E", {slot_r, kNone});
    const double side = 215;
    SideView(s, side, top, d, f, floor);
    s.DimH(side, side + d, bottom + 18, "D", {bottom, bottom});
}

// ---------------------------------------------------------------- 3 O

void DrawO(Sheet& s) {
    const double k = 2.9;  // a ring 40 x 24 x 16
    const double a = 40 * k, b = 24 * k, c = 16 * k;
    const QPointF centre(72, 108);
    QPainterPath plan = Circle(centre, a);
    plan.addPath(Circle(centre, b));
    s.Edge(plan);
    s.CentreCross(centre, a / 2 + 6);

    // Section through the axis: the two cut faces and, between them, the
    // edges of the bore behind.
    const double left = 172, top = 85, bottom = top + c, right = left + a, wall = (a - b) / 2;
    const QPainterPath cut_l = Rect(left, top, left + wall, bottom), cut_r = Rect(right - wall, top, right, bottom);
    s.Hatch(cut_l);
    s.Hatch(cut_r);
    s.Edge(cut_l);
    s.Edge(cut_r);
    s.Edge(QPointF(left + wall, top), QPointF(right - wall, top));
    s.Edge(QPointF(left + wall, bottom), QPointF(right - wall, bottom));
    s.CentreLine(QPointF(left + a / 2, top - 8), QPointF(left + a / 2, bottom + 8));
    s.DimH(left, right, bottom + 20, "A", {bottom, bottom});
    s.DimH(left + wall, right - wall, top - 18, "B", {top, top});
    s.DimV(top, bottom, right + 12, "C", {right, right}, {Side::Right});
}

}  // namespace

std::span<const ShapeDrawing> ShapeDrawings() {
    static const std::vector<ShapeDrawing> drawings = {
        {"ee.jpg", "Front view of one E half, legs up, and its side view.", DrawEe,
         {{"A", "overall width of the half"},
          {"B", "span between the inner faces of the two outer legs"},
          {"C", "width of the rectangular centre leg"},
          {"D", "depth of the core (centre leg and outer legs alike)"},
          {"E", "height of the window in one half: from the leg ends down to the window floor"},
          {"F", "overall height of one half"}},
         {}},
        {"uf.jpg", "Front view of one U half, legs up, and its side view.", DrawUf,
         {{"A", "overall width of the half, across both legs"},
          {"B", "width of the gap between the legs"},
          {"C", "width of one leg"},
          {"D", "depth of the core"},
          {"E", "depth of the gap: from the leg ends down to the yoke"},
          {"F", "overall height of one half"}},
         {}},
        {"o.jpg", "Plan view of the ring and its section through the axis.", DrawO,
         {{"A", "outer diameter"}, {"B", "inner diameter"}, {"C", "height of the ring"}},
         {}},
    };
    return drawings;
}

}  // namespace draw_shapes
