// Every window through the menu, with hostile texts in every field and every
// button pressed; and the same trips made many times over, checking that
// nothing is left behind.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QtTest>
#include <deque>
#include <fstream>
#include <random>
#include <string>

#include "app/navigator.hpp"
#include "tests/app/window_id.hpp"
#include "tests/windows/modal_watchdog.hpp"
#include "tests/windows/scripted_questions.hpp"
#include "tests/windows/test_main.hpp"

using namespace corecalc;

#if defined(__SANITIZE_ADDRESS__)
#define CORECALC_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CORECALC_UNDER_SANITIZER 1
#endif
#endif

namespace {

// A trip from the menu to one calculator window.
struct Trip {
    CalculationType type;
    std::deque<bool> answers;
    QString window;
    bool through_chooser;
};

// Every calculator window once, by the first route in menu order that
// reaches it.
std::vector<Trip> Trips() {
    std::vector<Trip> trips;
    QStringList seen;
    for (const Route& route : kRoutes) {
        for (const bool yes : {true, false}) {
            if (!route.question && !yes) continue;
            const CalculatorWindow window = WindowFor(route, yes);
            const QString id = QString::fromLatin1(WindowId(window));
            if (seen.contains(id)) continue;
            seen << id;
            trips.push_back({route.type, route.question ? std::deque<bool>{yes} : std::deque<bool>{}, id,
                             std::holds_alternative<ShapeWindow>(window)});
        }
    }
    return trips;
}

const std::vector<Trip> kCalculatorTrips = Trips();

QWidget* VisibleWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) return w;
    }
    return nullptr;
}

// Lets the event loop run, as it would between the user's clicks, and
// discards the windows that have closed.
void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Program {
    Program() : navigator(questions, [this](QWidget*) { ++errors; }) { navigator.Start(); }

    // Opens the route's window and returns it; shape is used when the route
    // passes through the chooser.
    QWidget* Open(const Trip& route, int shape) {
        Form1* menu = navigator.MainWindow();
        menu->findChild<QRadioButton*>(ControlName(Form1::TypeOption(route.type)).ToString())->setChecked(true);
        questions.answers = route.answers;
        menu->findChild<QPushButton*>(ControlName(Form1::kOk).ToString())->click();
        if (route.through_chooser) {
            Form2* chooser = navigator.Chooser();
            chooser->findChild<QRadioButton*>(ControlName(Form2::ShapeOption(CoreShape(shape))).ToString())
                ->setChecked(true);
            chooser->findChild<QPushButton*>(ControlName(Form2::kOk).ToString())->click();
        }
        QWidget* window = VisibleWindow();
        return window != nullptr && window->objectName() == route.window ? window : nullptr;
    }

    ModalWatchdog watchdog;
    ScriptedQuestions questions;
    int errors = 0;
    Navigator navigator;
};

bool IsResultLabel(const QLabel* label) { return label->textInteractionFlags() & Qt::TextSelectableByMouse; }

bool IsReturnButton(const QPushButton* button) { return button->text().contains(QStringLiteral("返回")); }

// The button of a shape calculator that opens the library of standard cores.
bool IsLibraryButton(const QPushButton* button) { return button->objectName() == QStringLiteral("Library"); }

// Opens the library by a window's Library button and closes it again by its
// Return button; true when the library was the one window on screen and the
// window came back.
bool TripToTheLibrary(QWidget* window) {
    auto* library_button = window->findChild<QPushButton*>(QStringLiteral("Library"));
    if (library_button == nullptr) return false;
    library_button->click();
    QWidget* library = VisibleWindow();
    if (library == nullptr || library->objectName() != QStringLiteral("CoreLibrary") || window->isVisible())
        return false;
    for (QPushButton* b : library->findChildren<QPushButton*>()) {
        if (IsReturnButton(b)) {
            b->click();
            break;
        }
    }
    Settle();
    return VisibleWindow() == window;
}

const QString kHostile[] = {
    QString(),
    QStringLiteral(" "),
    QStringLiteral("1e999"),
    QStringLiteral("-1e999"),
    QStringLiteral("-0"),
    QStringLiteral("1,5"),
    QStringLiteral("1.5.5"),
    QString(400, QLatin1Char('9')),
    QStringLiteral("0.") + QString(300, QLatin1Char('0')) + QStringLiteral("1"),
    QStringLiteral("１２"),
    QStringLiteral("π"),
    QStringLiteral("磁芯"),
    QStringLiteral("nan"),
    QStringLiteral("inf"),
    QStringLiteral("0x10"),
    QStringLiteral("1e-46"),
    QStringLiteral("3.4028236e38"),
    QStringLiteral("\t5"),
    QStringLiteral("  7  "),
    QStringLiteral("0"),
    QStringLiteral("12.5"),
    QStringLiteral("-3"),
    QStringLiteral("1e20"),
};

QString RandomText(std::mt19937& random) {
    static const QString alphabet = QStringLiteral("0123456789.eE+- ,x");
    std::uniform_int_distribution<int> length(0, 10), pick(0, static_cast<int>(alphabet.size()) - 1);
    std::uniform_int_distribution<int> kind(0, 3);
    if (kind(random) == 0) {
        std::uniform_int_distribution<int> hostile(0, static_cast<int>(std::size(kHostile)) - 1);
        return kHostile[hostile(random)];
    }
    if (kind(random) == 1) return QString::number(std::uniform_real_distribution<double>(0.5, 60)(random));
    QString text;
    for (int n = length(random); n > 0; --n) text += alphabet[pick(random)];
    return text;
}

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
    }
    return 0;
}

// The soak's time in seconds: CORECALC_SOAK_SECONDS when set to a positive
// whole number, otherwise a default that leaves a slow machine room within
// the test runner's limit of 300 s a function.
qint64 SoakSeconds() {
#ifdef CORECALC_UNDER_SANITIZER
    constexpr qint64 kDefault = 20;
#else
    constexpr qint64 kDefault = 40;
#endif
    bool ok = false;
    const qint64 seconds = qEnvironmentVariable("CORECALC_SOAK_SECONDS").toLongLong(&ok);
    return ok && seconds > 0 ? seconds : kDefault;
}

}  // namespace

class RobustnessTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        Settle();
        QVERIFY(VisibleWindow() == nullptr);
    }

    void hostileTextsNeverHurtAnyWindow() {
        const QRegularExpression plain_number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
        QStringList windows;
        for (const Trip& trip : kCalculatorTrips) windows << trip.window;
        QCOMPARE(windows, QStringList({"Form3", "Form4", "Form5", "form6", "form7", "form8", "FORM9", "form10",
                                       "form11", "form12"}));
        std::mt19937 random(20261222);
        Program program;
        for (const Trip& route : kCalculatorTrips) {
            for (int shape : {1, 3, 12, 17, 22}) {
                if (!route.through_chooser && shape != 1) continue;
                QWidget* window = program.Open(route, shape);
                QVERIFY2(window != nullptr, qPrintable(route.window));
                const auto fields = window->findChildren<QLineEdit*>();
                const auto labels = window->findChildren<QLabel*>();
                QList<QAbstractButton*> presses;
                for (QPushButton* b : window->findChildren<QPushButton*>()) {
                    if (!IsReturnButton(b) && !IsLibraryButton(b)) presses << b;
                }
                const auto options = window->findChildren<QRadioButton*>();
                for (int round = 0; round < 60; ++round) {
                    QStringList typed;
                    for (QLineEdit* field : fields) {
                        field->setText(RandomText(random));
                        typed << field->text();
                    }
                    if (!options.isEmpty()) options[round % options.size()]->setChecked(true);
                    for (QAbstractButton* button : presses) {
                        QStringList before;
                        for (QLabel* label : labels) before << label->text();
                        const int errors_before = program.errors;
                        button->click();
                        const int reported = program.errors - errors_before;
                        QVERIFY2(reported <= 1, qPrintable(window->objectName()));
                        bool wrote = false;
                        for (int i = 0; i < labels.size(); ++i) {
                            if (!IsResultLabel(labels[i])) {
                                QCOMPARE(labels[i]->text(), before[i]);  // captions never change on Calculate
                                continue;
                            }
                            if (labels[i]->text() != before[i] && !labels[i]->text().isEmpty()) wrote = true;
                            if (!labels[i]->text().isEmpty()) {
                                QVERIFY2(plain_number.match(labels[i]->text()).hasMatch(),
                                         qPrintable(window->objectName() + QLatin1Char(' ') + labels[i]->text()));
                            }
                        }
                        // Either results, or the error box and emptied labels.
                        if (reported == 1 && wrote) {
                            // Only the shape windows' frame values may stand
                            // before a later step of the window fails.
                            QVERIFY(route.through_chooser && route.type != CalculationType::EquivalentParameters);
                        }
                        for (int i = 0; i < fields.size(); ++i) QCOMPARE(fields[i]->text(), typed[i]);
                    }
                }
                // The library, with whatever the fields hold, and back.
                if (route.through_chooser) {
                    QStringList typed;
                    for (QLineEdit* field : fields) typed << field->text();
                    const int errors_before = program.errors;
                    QVERIFY2(TripToTheLibrary(window), qPrintable(window->objectName()));
                    QCOMPARE(program.errors, errors_before);  // never an error box, whatever was typed
                    for (int i = 0; i < fields.size(); ++i) QCOMPARE(fields[i]->text(), typed[i]);
                }
                window->close();
                Settle();
                QCOMPARE(VisibleWindow(), program.navigator.MainWindow());
            }
        }
    }

    // As many trips as fit in the soak's time (CORECALC_SOAK_SECONDS), but
    // never fewer than kMinimumTrips: so a slow or busy machine, or a
    // sanitizer's slower code, shortens the soak instead of timing it out.
    void manyTripsLeaveNothingBehind() {
        Program program;
        Settle();
        const qsizetype widgets_at_start = QApplication::allWidgets().size();
        long resident_after_warm_up = 0;
        constexpr int kWarmUpTrips = 20;
        constexpr int kMinimumTrips = 40;
        constexpr int kMaximumTrips = 500;
        constexpr int kLibraryEvery = 25;
        const qint64 budget_ms = SoakSeconds() * 1000;
        QElapsedTimer clock;
        clock.start();
        int trip = 0;
        for (; trip < kMaximumTrips && (trip < kMinimumTrips || clock.elapsed() < budget_ms); ++trip) {
            for (const Trip& route : kCalculatorTrips) {
                QWidget* window = program.Open(route, 1 + trip % kShapeCount);
                QVERIFY2(window != nullptr, qPrintable(route.window));
                for (QLineEdit* field : window->findChildren<QLineEdit*>()) field->setText(QStringLiteral("7"));
                for (QPushButton* b : window->findChildren<QPushButton*>()) {
                    if (!IsReturnButton(b) && !IsLibraryButton(b)) b->click();
                }
                // Now and then the library too, from the calculator and from
                // the menu: it is the largest window, and it is made and
                // discarded as the others are.
                if (trip % kLibraryEvery == 0 && route.through_chooser) {
                    QVERIFY2(TripToTheLibrary(window), qPrintable(window->objectName()));
                }
                for (QPushButton* b : window->findChildren<QPushButton*>()) {
                    if (IsReturnButton(b)) {
                        b->click();
                        break;
                    }
                }
                Settle();
                QCOMPARE(VisibleWindow(), program.navigator.MainWindow());
                QCOMPARE(QApplication::allWidgets().size(), widgets_at_start);
            }
            if (trip % kLibraryEvery == 0) {
                QVERIFY(TripToTheLibrary(program.navigator.MainWindow()));
                QCOMPARE(QApplication::allWidgets().size(), widgets_at_start);
            }
            if (trip == kWarmUpTrips) resident_after_warm_up = ResidentKilobytes();
        }
        const long growth = ResidentKilobytes() - resident_after_warm_up;
        qInfo("%d trips through every calculator in %lld ms; resident size %+ld kB since trip %d", trip,
              static_cast<long long>(clock.elapsed()), growth, kWarmUpTrips);
#ifndef CORECALC_UNDER_SANITIZER
        // A gross leak only: a window kept alive per trip would be far more.
        // (A sanitizer holds freed memory back, so it is not measured there.)
        QVERIFY2(growth < 8 * 1024, qPrintable(QString::number(growth)));
#endif
    }
};

CORECALC_TEST_MAIN(RobustnessTest)
#include "robustness_test.moc"
