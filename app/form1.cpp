#include "app/form1.hpp"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <vector>

#include "app/artwork.hpp"
#include "app/product.hpp"
#include "windows/base/twips_layout.hpp"
#include "shapes/keyed_rows.hpp"

namespace corecalc {

namespace {

struct TypeRow {
    CalculationType type;
    const char* chinese;
    const char* english;
    int x, y, w;
};

using T = CalculationType;

// The calculation types in menu order, placed in Frame1; each option is two
// lines high.
constexpr TypeRow kTypes[Form1::kTypeCount] = {
    {T::EquivalentParameters, "计算磁芯的等效参数", "(calculate equivalent parameter)", 120, 480, 5295},
    {T::PermeabilityAndAl, "计算磁芯的磁导率和AL", "(calculate core permeability and AL)", 120, 1200, 5295},
    {T::InductanceForTurns, "计算一定匝数时磁芯的电感", "(calculate inductance for specified turns)", 120, 1920, 5295},
    {T::CoreWeight, "计算磁芯重量", "(calculate core weight)", 120, 2760, 5295},
    {T::CoreDensity, "计算磁芯密度", "(calculate core density)", 120, 3600, 5295},
    {T::TurnsForInductance, "要达到一个电感，计算匝数", "(calculate No. of turns for required AL value)", 5520, 480,
     5895},
    {T::CoreLossVoltage, "测量磁芯损耗，计算电压", "(measure core loss, calculate voltage)", 5520, 1200, 5895},
    {T::AmplitudePermeabilityAndBs, "计算振幅磁导率和Bs", "(Amplitude of magnetic conductivity and Bs)", 5520, 1920,
     5895},
    {T::AirCoreCoil, "计算单层空心线圈的低频电感(误差小于5%)",
     "(calculate low frequency inductance single hollow turn(tolerance within 5%))", 5520, 2760, 5895},
    {T::TemperatureRise, "计算磁芯工作时的温升", "(calculate temperature rise when core in use)", 5520, 3600, 5895},
};

constexpr int kOptionHeight = 735;

static_assert(RowsInKeyOrder(kTypes, &TypeRow::type, 1),
              "each row of kTypes stands at the position of its CalculationType");

}  // namespace

Form1::Form1(QWidget* parent) : ProgramWindow(parent) {
    SetUpFixedWindow(this, "Form1", MainWindowTitle(), 11745, 9315);

    std::vector<ControlRow> rows = {
        {kLogo, ControlKind::Picture, {}, 600, 1920, 2415, 1320},
        {kChineseHeadline, ControlKind::Caption, ProductNameChinese(), 4920, 2040, 4095, 615, Tint::WindowText, 24,
         nullptr, Qt::AlignHCenter | Qt::AlignTop},
        {kEnglishHeadline, ControlKind::Caption, QStringLiteral("(") + ProductNameEnglish() + QStringLiteral(")"), 3720,
         2640, 6495, 495, Tint::WindowText, 21.75, nullptr, Qt::AlignHCenter | Qt::AlignTop},
        {kTypeFrame, ControlKind::Frame, QStringLiteral("请选择计算类型：(Please choose:)"), 120, 3240, 11535, 4455,
         Tint::WindowText, 18},
    };
    for (const TypeRow& t : kTypes) {
        rows.push_back({TypeOption(t.type), ControlKind::Option,
                        QString::fromUtf8(t.chinese) + QLatin1Char('\n') + QString::fromUtf8(t.english), t.x, t.y, t.w,
                        kOptionHeight, Tint::WindowText, 12, kTypeFrame});
    }
    rows.push_back(
        {kOk, ControlKind::Button, QStringLiteral("确定(OK)"), 1560, 7920, 1935, 495, Tint::WindowText, 14.25});
    rows.push_back(
        {kExit, ControlKind::Button, QStringLiteral("退出(Exit)"), 4680, 7920, 1935, 495, Tint::WindowText, 14.25});
    rows.push_back(
        {kHelp, ControlKind::Button, QStringLiteral("帮助(Help)"), 7800, 7920, 1935, 495, Tint::WindowText, 14.25});
    rows.push_back({kStrip, ControlKind::Picture, {}, 1800, 8520, 7725, 765});
    // The library of standard cores, in the free corner right of the
    // headline: under the banner, clear of the headline's box and of the
    // English headline below it, level with the logo on the left.
    rows.push_back(
        {kLibrary, ControlKind::Button, QStringLiteral("标准磁芯\n(Standard cores)"), 9135, 1920, 2415, 615});
    // Under the library's button, right of the English headline.
    rows.push_back({kAirGap, ControlKind::Button, QStringLiteral("气隙\n(Air gap)"), 10230, 2580, 1320, 615});
    // Right of Help, above the strip's right end.
    rows.push_back({kCoreLoss, ControlKind::Button, QStringLiteral("磁芯损耗\n(Core loss)"), 9900, 7920, 1320, 615});
    BuildControls(this, rows);

    // The banner runs across the whole top, a little wider than the window.
    banner_ = new QWidget(this);
    banner_->setObjectName(kBanner.ToString());
    banner_->setGeometry(0, 0, Px(12015), Px(1815));
    banner_->setAutoFillBackground(true);
    QPalette strip = banner_->palette();
    strip.setColor(QPalette::Window, Qt::white);
    banner_->setPalette(strip);
    auto* banner_layout = new QVBoxLayout(banner_);
    banner_layout->setContentsMargins(0, 0, 0, 0);

    auto* logo = Control<QLabel>(kLogo);
    logo->setScaledContents(true);
    logo->setPixmap(LogoPicture(logo->size()));
    auto* strip_picture = Control<QLabel>(kStrip);
    strip_picture->setPixmap(StripPicture(strip_picture->size()));

    for (int i = 0; i < kTypeCount; ++i) {
        options_[static_cast<size_t>(i)] = Option(TypeOption(kTypes[i].type));
    }
    options_[0]->setChecked(true);
    options_[0]->setFocus();

    ok_ = Command(kOk);
    ok_->setDefault(true);
    for (const CommandId id : {kOk, kExit, kHelp}) Command(id)->setAutoDefault(true);
    auto* library = Control<QPushButton>(kLibrary);
    library->setAutoDefault(true);
    connect(library, &QPushButton::clicked, this, &Form1::LibraryClicked);
    auto* air_gap = Control<QPushButton>(kAirGap);
    air_gap->setAutoDefault(true);
    connect(air_gap, &QPushButton::clicked, this, &Form1::AirGapClicked);
    auto* core_loss = Control<QPushButton>(kCoreLoss);
    core_loss->setAutoDefault(true);
    connect(core_loss, &QPushButton::clicked, this, &Form1::CoreLossClicked);
    connect(ok_, &QPushButton::clicked, this, &Form1::OkClicked);
    connect(Command(kExit), &QPushButton::clicked, this, &QWidget::close);
    connect(Command(kHelp), &QPushButton::clicked, this, &Form1::HelpClicked);
}

CalculationType Form1::ChosenType() const {
    // The options form one group with one of them always selected.
    for (int i = 0; i < kTypeCount; ++i) {
        if (options_[static_cast<size_t>(i)]->isChecked()) return static_cast<CalculationType>(i + 1);
    }
    return CalculationType::EquivalentParameters;
}

void Form1::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!painted_) {
        painted_ = true;
        // After this paint has reached the screen.
        QTimer::singleShot(0, this, &Form1::FirstPainted);
    }
}

void Form1::ReturnPressed() { ok_->click(); }

}  // namespace corecalc
