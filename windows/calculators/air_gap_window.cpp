#include "windows/calculators/air_gap_window.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <optional>
#include <vector>

#include "calculators/air_gap.hpp"
#include "calculators/calculations.hpp"
#include "calculators/standard_core_figures.hpp"
#include "numbers/calculation_error.hpp"
#include "numbers/number_text.hpp"
#include "standard_cores/iec_figures.hpp"
#include "windows/library/standard_size_box.hpp"
#include "windows/base/field_reading.hpp"
#include "windows/base/plot_widget.hpp"
#include "windows/base/twips_layout.hpp"
#include "windows/base/utf8_text.hpp"
#include "windows/base/value_label.hpp"

namespace corecalc {

namespace {

using K = ControlKind;
using T = Tint;
using W = AirGapWindow;

constexpr ControlName kSizeCaption{"GapSizeCaption"}, kKnownFrame{"KnownFrame"}, kKindFrame{"GapKindFrame"},
    kFindFrame{"FindFrame"}, kAl0Caption{"Al0Caption"}, kMuiCaption{"MuiCaption"}, kGapCaption{"GapCaption"},
    kTargetAlCaption{"TargetAlCaption"}, kAlCaption{"AlCaption"}, kGapValueCaption{"GapValueCaption"},
    kUeCaption{"UeCaption"}, kFringingCaption{"FringingCaption"}, kAlNoFringingCaption{"AlNoFringingCaption"};

// clang-format off
const ControlRow kControls[] = {
    {kSizeCaption, K::Caption, QStringLiteral("标准尺寸(Standard size)："), 120, 300, 2655, 255, T::Highlight},
    {W::kSizeFigures, K::Value, {}, 120, 780, 9360, 255},
    {kKnownFrame, K::Frame, QStringLiteral("已知(Known)"), 120, 1200, 4560, 1335, T::WindowText, 10.5},
    {W::kKnowAl0, K::Option, QStringLiteral("未开气隙的AL0(nH)(ungapped AL0)"), 120, 300, 2775, 375, T::WindowText, 10.5, kKnownFrame},
    {W::kKnowMui, K::Option, QStringLiteral("材料的μi\n(the material's μi)"), 120, 780, 2775, 375, T::WindowText, 10.5, kKnownFrame},
    {W::kAl0Field, K::TextBox, {}, 3240, 1500, kFieldW, kFieldH},
    {W::kMuiField, K::TextBox, {}, 3240, 1980, kFieldW, kFieldH},
    {kKindFrame, K::Frame, QStringLiteral("气隙类型(Gap kind)"), 4920, 1200, 4560, 1335, T::WindowText, 10.5},
    {W::kCentreGap, K::Option, QStringLiteral("中柱磨气隙(centre-leg gap)"), 120, 300, 4200, 375, T::WindowText, 10.5, kKindFrame},
    {W::kSpacerGap, K::Option, QStringLiteral("垫片，各柱均有气隙(spacer: every leg)"), 120, 780, 4200, 375, T::WindowText, 10.5, kKindFrame},
    {kFindFrame, K::Frame, QStringLiteral("求(Find)"), 120, 2760, 4560, 1335, T::WindowText, 10.5},
    {W::kFindAl, K::Option, QStringLiteral("由气隙求AL(AL from the gap)"), 120, 300, 4200, 375, T::WindowText, 10.5, kFindFrame},
    {W::kFindGap, K::Option, QStringLiteral("由AL求气隙(the gap for an AL)"), 120, 780, 4200, 375, T::WindowText, 10.5, kFindFrame},
    {kGapCaption, K::Caption, QStringLiteral("气隙(mm)(Gap)："), 4920, 3060, 2295, 255, T::Highlight},
    {W::kGapField, K::TextBox, {}, 8160, 3000, kFieldW, kFieldH},
    {kTargetAlCaption, K::Caption, QStringLiteral("目标AL(nH)(Target AL)："), 4920, 3540, 3135, 255, T::Highlight},
    {W::kTargetAlField, K::TextBox, {}, 8160, 3480, kFieldW, kFieldH},
    {kAlCaption, K::Caption, QStringLiteral("AL(nH)："), 120, 4440, 2535, 255, T::Highlight},
    {W::kAlValue, K::Value, {}, 2880, 4440, kValueW, kLineH},
    {kGapValueCaption, K::Caption, QStringLiteral("气隙(mm)(Gap)："), 4920, 4440, 2295, 255, T::Highlight},
    {W::kGapValue, K::Value, {}, 8040, 4440, kValueW, kLineH},
    {kUeCaption, K::Caption, QStringLiteral("有效磁导率μe(μe)："), 120, 4920, 2535, 255, T::Highlight},
    {W::kUeValue, K::Value, {}, 2880, 4920, kValueW, kLineH},
    {kFringingCaption, K::Caption, QStringLiteral("边缘磁通系数(Fringing factor = AL / AL without fringing)："), 120, 5400, 7695, 255, T::Highlight},
    {W::kFringingValue, K::Value, {}, 8040, 5400, kValueW, kLineH},
    {kAlNoFringingCaption, K::Caption, QStringLiteral("不计边缘磁通的AL(nH)(AL without fringing)："), 120, 5880, 4815, 255, T::Highlight},
    {W::kAlNoFringingValue, K::Value, {}, 8040, 5880, kValueW, kLineH},
    {W::kCalculate, K::Button, QStringLiteral("计算(Calculate)"), 1920, 6480, 2055, 495},
    {W::kReturn, K::Button, QStringLiteral("返回(Return)"), 5640, 6480, 2055, 495},
    {W::kCoreLoss, K::Button, QStringLiteral("磁芯损耗\n(Core loss)"), 7920, 6420, 1560, 615},
};
// clang-format on

}  // namespace

AirGapWindow::AirGapWindow(const standard_cores::StandardCore* size, Complaint complain, QWidget* parent)
    : ProgramWindow(parent), complain_(std::move(complain)) {
    setAttribute(Qt::WA_DeleteOnClose);
    // The controls in the left 9720 twips, the curve of AL against the gap right of them.
    SetUpFixedWindow(this, kId.ToString().toLatin1().constData(), QStringLiteral("气隙(Air gap)"), 14760, 7260);
    if (!complain_) {
        complain_ = [](QWidget* window, const QString& text) {
            QMessageBox::warning(window, QStringLiteral("气隙(Air gap)"), text);
        };
    }
    BuildControls(this, kControls);
    sizes_ =
        new StandardSizeBox(SizesWithGap(), QStringLiteral("没有可开气隙的标准尺寸(no standard size to gap)"), this);
    sizes_->setObjectName(kSize.ToString());
    sizes_->setGeometry(Px(2880), Px(240), Px(3600), Px(375));
    Control<QLabel>(kSizeCaption)->setBuddy(sizes_);
    chart_ = new PlotWidget(this);
    chart_->setObjectName(kChart.ToString());
    chart_->setGeometry(Px(9840), Px(240), Px(4800), Px(6780));
    EmptyResults();

    Control<QRadioButton>(kKnowAl0)->setChecked(true);
    Control<QRadioButton>(kCentreGap)->setChecked(true);
    Control<QRadioButton>(kFindAl)->setChecked(true);
    for (const ControlName& option : {kKnowAl0, kKnowMui, kFindAl, kFindGap})
        connect(Control<QRadioButton>(option), &QRadioButton::toggled, this, &AirGapWindow::FollowOptions);
    connect(sizes_, &StandardSizeBox::ShownSizeChanged, this, &AirGapWindow::ShowSizeFigures);
    // Results of another size never stand beside the size shown.
    connect(sizes_, &StandardSizeBox::ShownSizeChanged, this, &AirGapWindow::EmptyResults);
    auto* calculate = Control<QPushButton>(kCalculate);
    calculate->setDefault(true);
    calculate->setAutoDefault(true);
    Control<QPushButton>(kReturn)->setAutoDefault(true);
    connect(calculate, &QPushButton::clicked, this, &AirGapWindow::Calculate);
    connect(Control<QPushButton>(kReturn), &QPushButton::clicked, this, &QWidget::close);
    Control<QPushButton>(kCoreLoss)->setAutoDefault(true);
    connect(Control<QPushButton>(kCoreLoss), &QPushButton::clicked, this, [this] {
        std::optional<double> mu_i;
        if (Control<QRadioButton>(kKnowMui)->isChecked()) {
            try {
                const double typed = ParseDouble(Control<QLineEdit>(kMuiField)->text().toStdString());
                if (typed > 0) mu_i = typed;
            } catch (const CalculationError&) {
            }
        }
        emit CoreLossRequested(sizes_->ShownSize(), mu_i);
    });

    QWidget* order[] = {sizes_,
                        Control<QRadioButton>(kKnowAl0),
                        Control<QRadioButton>(kKnowMui),
                        Control<QLineEdit>(kAl0Field),
                        Control<QLineEdit>(kMuiField),
                        Control<QRadioButton>(kCentreGap),
                        Control<QRadioButton>(kSpacerGap),
                        Control<QRadioButton>(kFindAl),
                        Control<QRadioButton>(kFindGap),
                        Control<QLineEdit>(kGapField),
                        Control<QLineEdit>(kTargetAlField),
                        calculate,
                        Control<QPushButton>(kReturn),
                        Control<QPushButton>(kCoreLoss)};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    if (size != nullptr) sizes_->ShowSize(*size);
    FollowOptions();
    ShowSizeFigures();
    sizes_->setFocus();
}

void AirGapWindow::FollowOptions() {
    // The field an option does not read stays as typed, greyed.
    Control<QLineEdit>(kAl0Field)->setEnabled(Control<QRadioButton>(kKnowAl0)->isChecked());
    Control<QLineEdit>(kMuiField)->setEnabled(Control<QRadioButton>(kKnowMui)->isChecked());
    Control<QLineEdit>(kGapField)->setEnabled(Control<QRadioButton>(kFindAl)->isChecked());
    Control<QLineEdit>(kTargetAlField)->setEnabled(Control<QRadioButton>(kFindGap)->isChecked());
}

void AirGapWindow::EmptyResults() {
    for (const ControlName& value : {kAlValue, kGapValue, kUeValue, kFringingValue, kAlNoFringingValue})
        Control<QLabel>(value)->clear();
    chart_->Clear(QStringLiteral("计算后显示AL与气隙的曲线(AL against the gap shows after Calculate)"));
}

void AirGapWindow::ShowSizeFigures() {
    auto* figures = Control<QLabel>(kSizeFigures);
    const standard_cores::StandardCore* size = sizes_->ShownSize();
    // The list holds only sizes whose sections compute.
    const std::optional<standard_cores::SizeFigures> iec =
        size ? standard_cores::IecFigures(*size).optional() : std::nullopt;
    if (!iec) {
        figures->setText(QString());
        return;
    }
    const auto plain = [](double value) { return QString::fromStdString(PlainDecimalText(value)); };
    figures->setText(QStringLiteral("IEC 60205:  Ae %1 mm²  le %2 mm  C1 %3 mm⁻¹")
                         .arg(plain(iec->figures.ae), plain(iec->figures.le), plain(iec->figures.c1)));
}

void AirGapWindow::Calculate() {
    // Every result of this press or none: a failure leaves no result of an
    // earlier one.
    const auto complain = [this](const QString& text) {
        EmptyResults();
        complain_(this, text);
    };
    const standard_cores::StandardCore* size = sizes_->ShownSize();
    if (size == nullptr) {
        complain(QStringLiteral("请选择标准尺寸(choose a standard size)"));
        return;
    }
    const std::optional<GapCore> core = GapCoreOf(*size);
    if (!core) {
        complain(QStringLiteral("此尺寸无法计算气隙(no gap can be worked out for this size)"));
        return;
    }
    const bool know_al0 = Control<QRadioButton>(kKnowAl0)->isChecked();
    const bool find_al = Control<QRadioButton>(kFindAl)->isChecked();
    const QString gap_caption = QStringLiteral("气隙(mm)(Gap)："),
                  target_caption = QStringLiteral("目标AL(nH)(Target AL)：");
    const FieldReading known = know_al0 ? ReadNumberField(Control<QLineEdit>(kAl0Field), QStringLiteral("AL0(nH)："))
                                        : ReadNumberField(Control<QLineEdit>(kMuiField), QStringLiteral("μi："));
    const FieldReading wanted = find_al ? ReadNumberField(Control<QLineEdit>(kGapField), gap_caption)
                                        : ReadNumberField(Control<QLineEdit>(kTargetAlField), target_caption);
    for (const FieldReading* r : {&known, &wanted}) {
        if (!r->value) {
            complain(r->complaint);
            return;
        }
    }
    const CalcTexts inputs = {
        {know_al0 ? "al0" : "mui", know_al0 ? Control<QLineEdit>(kAl0Field)->text().toStdString()
                                            : Control<QLineEdit>(kMuiField)->text().toStdString()},
        {find_al ? "gap-mm" : "target-al", find_al ? Control<QLineEdit>(kGapField)->text().toStdString()
                                                   : Control<QLineEdit>(kTargetAlField)->text().toStdString()},
        {"spacer", Control<QRadioButton>(kSpacerGap)->isChecked() ? "yes" : "no"}};
    const Calculation& gap = CalculationOf(CalcId::Gap);
    try {
        const CalcValues values = gap.compute(inputs, {.size = size});
        const auto show = [&](const ControlName& label, std::string_view result) {
            for (std::size_t r = 0; r < gap.results.size(); ++r) {
                if (gap.results[r].name == result) {
                    Control<QLabel>(label)->setText(
                        QString::fromStdString(ResultValueText(gap.results[r], *values[r])));
                }
            }
        };
        show(kAlValue, "al_nh");
        show(kGapValue, "gap_mm");
        show(kUeValue, "ue");
        show(kFringingValue, "fringing_factor");
        show(kAlNoFringingValue, "al_no_fringing_nh");
        // The curve: AL from a thousandth of the largest gap the set holds up
        // to it, on the same AL0, kind and model; the gap shown marked.
        const double al0 = know_al0 ? *known.value : UngappedAl(*known.value, core->c1);
        const GapKind kind = Control<QRadioButton>(kSpacerGap)->isChecked() ? GapKind::Spacer : GapKind::Centre;
        const double largest = LargestGap(*core, kind);
        PlotWidget::Series series{QStringLiteral("AL, AL0 %1 nH").arg(QString::fromStdString(PlainDecimalText(al0))),
                                  {}};
        for (int i = 0; i <= 60; ++i) {
            const double s = largest / 1000 * std::pow(1000.0, i / 60.0);
            series.points.emplace_back(s, GapAl(*core, al0, kind, s).al_nh);
        }
        chart_->SetPlot(Utf8Text(size->name), {QStringLiteral("气隙(gap) (mm)"), true},
                        {QStringLiteral("AL (nH)"), true}, {std::move(series)});
        const auto result = [&](std::string_view name) -> std::optional<double> {
            for (std::size_t r = 0; r < gap.results.size(); ++r)
                if (gap.results[r].name == name) return values[r];
            return std::nullopt;
        };
        if (const auto g = result("gap_mm"), a = result("al_nh"); g && a) chart_->SetMarker(QPointF(*g, *a));
    } catch (const CalcInputRejected& e) {
        // The one input the calculation itself can refuse here: a gap beyond the set.
        complain(gap_caption + QStringLiteral("超出磁芯所能容纳(beyond what the set holds): ") +
                 QString::fromStdString(e.what()));
    } catch (const CalculationFailedBecause& e) {
        complain(target_caption + QStringLiteral("没有气隙能达到(no gap reaches it): ") +
                 QString::fromStdString(e.why()));
    } catch (const CalculationError&) {
        complain(QStringLiteral("这些输入算不出结果(these inputs give no finite result)"));
    }
}

}  // namespace corecalc
