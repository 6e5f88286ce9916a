#pragma once

#include <QFont>
#include <QString>
#include <span>

#include "windows/base/control_ids.hpp"

class QWidget;

namespace corecalc {

// Window geometry is kept in twips (1/1440 inch). At 96 dots per inch a pixel
// is 15 twips; Qt scales logical pixels for the screen.
constexpr int Px(int twips) { return (twips + 7) / 15; }

// Sizes shared by every window, in twips: a single-line text box, a result
// label, one line of a 12 pt label.
inline constexpr int kFieldW = 1215, kFieldH = 375;
inline constexpr int kValueW = 1440;
inline constexpr int kLineH = 255;

// The interface font: "宋体", or an installed Song-style CJK font where it is
// missing.
QFont UiFont(double points = 12);

enum class ControlKind {
    Caption,  // a label that names something
    Value,    // a result label: selectable and copyable, never editable
    TextBox,  // single-line input
    Button,
    Picture,         // shows an image at its own size
    Frame,           // a captioned group box; controls placed "in" it are relative to it
    Option,          // an option button; the options of one frame form one group
    WrappedCaption,  // a caption that wraps at its width: a run of spaces in
                     // its text pushes what follows onto the next line
    Line,            // a straight line from x, y over w, h (h = 0: horizontal)
    CheckBox,        // a check box with its caption beside it
};

// Colour of a label's text, from the system palette.
enum class Tint { WindowText, Highlight, ActiveTitle };

struct ControlRow {
    ControlName id;  // objectName
    ControlKind kind;
    QString text;
    int x, y, w, h;  // twips, relative to the parent's client area
    Tint tint = Tint::WindowText;
    double points = 12;
    ControlName in = nullptr;  // objectName of the frame that holds it, if any
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
};

// Creates the control a row describes as a child of parent. A label is made
// tall enough for its lines in the font actually used.
QWidget* BuildControl(QWidget* parent, const ControlRow& row);
// Builds the controls in order; a control "in" a frame goes into the frame
// built earlier under that name.
void BuildControls(QWidget* parent, std::span<const ControlRow> rows);

// Makes a top-level window of a fixed client size with a close box and no
// maximise or minimise button.
void SetUpFixedWindow(QWidget* window, const char* id, const QString& caption, int width_twips, int height_twips);

}  // namespace corecalc
