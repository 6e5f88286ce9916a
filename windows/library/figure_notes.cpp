#include "windows/library/figure_notes.hpp"

#include <QStringList>

#include "windows/base/utf8_text.hpp"
#include "numbers/number_text.hpp"

namespace corecalc {

QString ClassicNote(ClassicStatus status, const standard_cores::ShapeFill* fill) {
    switch (status) {
        case ClassicStatus::NoShape:
            return QStringLiteral("无对应的磁芯型号(no shape of the calculators has this drawing)");
        case ClassicStatus::NotFillable: return fill ? QString::fromStdString(fill->reason) : QString();
        case ClassicStatus::Fails:
            return QStringLiteral("经典公式不适用于这些尺寸(the classic formulas fail for these dimensions)");
        case ClassicStatus::Computed:
        case ClassicStatus::NotReached: break;
    }
    return {};
}

QString IecNote(IecStatus status, FiguresOf of, const std::string& not_fixed) {
    const bool size = of == FiguresOf::StandardSize;
    switch (status) {
        case IecStatus::NoMethod:
            return size ? QStringLiteral("IEC 60205未规定此系列(IEC 60205 defines no construction for this family)")
                        : QStringLiteral("IEC 60205未规定此型号的计算(IEC 60205 gives no method for this shape)");
        case IecStatus::NotFixed:
            if (size && !not_fixed.empty())
                return QStringLiteral("缺少IEC 60205截面所需的尺寸(") + QString::fromStdString(not_fixed) +
                       QLatin1Char(')');
            return size ? QStringLiteral(
                              "缺少IEC 60205截面所需的尺寸(a dimension the IEC 60205 sections need is not given)")
                        : QStringLiteral(
                              "这些尺寸不能确定IEC 60205截面(these fields do not fix the IEC 60205 sections)");
        case IecStatus::Fails:
            return size ? QStringLiteral("IEC 60205截面不成立(no valid IEC 60205 section for these dimensions)")
                        : QStringLiteral("IEC 60205截面不成立(the typed geometry gives no valid IEC 60205 section)");
        case IecStatus::Computed:
        case IecStatus::NotReached: break;
    }
    return {};
}

QString LoneLimitNote() { return QStringLiteral("依据单侧公差限(rests on a lone tolerance limit)"); }

QString UnconfirmedNote(FiguresOf of) {
    return of == FiguresOf::StandardSize
               ? QStringLiteral(
                     "此系列的IEC公式未经手册确认(the family's IEC figures are not confirmed by data sheets)")
               : QStringLiteral(
                     "此型号的IEC公式未经手册确认(the IEC figures of this shape are not confirmed by data sheets)");
}

QString PlainFigureText(double value) { return QString::fromStdString(PlainDecimalText(value)); }

QString DeviationText(double percent) { return QString::asprintf("%+.2f", percent); }

QString FieldTextsText(const ShapeEntry& entry, std::span<const std::string> texts) {
    const auto letters = entry.FieldLetters();
    QStringList shown;
    for (size_t i = 0; i < letters.size() && i < texts.size(); ++i)
        shown << Utf8Text(letters[i]) + QLatin1Char('=') + QString::fromStdString(texts[i]);
    return shown.join(QStringLiteral("  "));
}

}  // namespace corecalc
