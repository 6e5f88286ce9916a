#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <deque>

#include "app/form13.hpp"
#include "app/navigator.hpp"
#include "tests/app/window_id.hpp"
#include "windows/calculators/form10.hpp"
#include "windows/calculators/form11.hpp"
#include "windows/calculators/form12.hpp"
#include "windows/calculators/shape_calculator.hpp"
#include "calculators/effective_parameters.hpp"
#include "numbers/number_text.hpp"
#include "tests/windows/program_fixture.hpp"
#include "tests/windows/test_main.hpp"
#include "tests/shapes/worked_rows.hpp"

using namespace corecalc;

using T = CalculationType;

class NavigatorTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        Settle();
        QCOMPARE(VisibleWindows(), QStringList());
    }

    void startsAtTheMenuWithTypeOne() {
        Program p;
        QCOMPARE(VisibleWindows(), QStringList({"Form1"}));
        QCOMPARE(p.navigator.MainWindow()->ChosenType(), T::EquivalentParameters);
        QCOMPARE(p.navigator.MainWindow()->windowTitle(),
                 QStringLiteral("磁芯工坊磁芯计算器(Core Workshop Core Calculator)"));
        for (int type = 1; type <= Form1::kTypeCount; ++type) {
            auto* option = Control<QRadioButton>("Form1", Form1::TypeOption(CalculationType(type)));
            QVERIFY(option->isEnabled());
            QCOMPARE(option->isChecked(), type == 1);
        }
        QVERIFY(Control<QWidget>("Form1", Form1::kBanner));
        QVERIFY(Control<QWidget>("Form1", Form1::kTypeFrame));
    }

    void okOkOpensTheEquivalentParametersOfShapeOne() {
        Program p;
        Click("Form1", Form1::kOk);
        QCOMPARE(VisibleWindows(), QStringList({"Form2"}));
        auto* first = Control<QRadioButton>("Form2", Form2::ShapeOption(CoreShape::EeEf));
        QVERIFY(first->isChecked());
        QCOMPARE(QApplication::focusWidget() == first || Window("Form2")->focusWidget() == first, true);
        Click("Form2", Form2::kOk);
        QCOMPARE(VisibleWindows(), QStringList({"Form3"}));
        QVERIFY(Window("Form1") && Window("Form2"));  // hidden, not closed
        QCOMPARE(Window("Form3")->windowTitle(),
                 QStringLiteral("EE,EF型磁芯等效参数(EE,EF core equivalent parameter)"));
        QVERIFY(p.questions.asked.empty());
    }

    void aCalculatorReturnsToTheMenuAndClosesTheChooser() {
        for (const bool by_button : {true, false}) {
            Program p;
            p.ChooseType(T::EquivalentParameters);
            Click("Form1", Form1::kOk);
            p.ChooseShape(5);
            Click("Form2", Form2::kOk);
            QPointer<QWidget> chooser = Window("Form2");
            if (by_button) {
                Click("Form3", ShapeCalculator::kReturn);
            } else {
                Window("Form3")->close();
            }
            Settle();
            QCOMPARE(VisibleWindows(), QStringList({"Form1"}));
            QVERIFY(chooser.isNull());
            QVERIFY(!Window("Form3"));
            // The next trip starts again from a fresh chooser on shape 1.
            Click("Form1", Form1::kOk);
            QVERIFY(Control<QRadioButton>("Form2", Form2::ShapeOption(CoreShape::EeEf))->isChecked());
            QVERIFY(!Control<QRadioButton>("Form2", Form2::ShapeOption(CoreShape::EcEtd))->isChecked());
            Window("Form2")->close();
            Settle();
        }
    }

    // The basis chosen in one shape window holds for the next, through a
    // window that cannot use it; a new run starts classic.
    void theBasisHoldsForTheRun() {
        struct Trip {
            T type;
            int shape;
            bool enabled, checked;  // as the window opens
            bool click;             // then the box is clicked
        };
        const Trip trips[] = {
            {T::EquivalentParameters, 1, true, false, true},
            {T::PermeabilityAndAl, 1, true, true, false},
            {T::EquivalentParameters, 2, false, false, false},  // UF,UU: no construction
            {T::EquivalentParameters, 5, true, true, false},
        };
        {
            Program p;
            for (const Trip& trip : trips) {
                p.ChooseType(trip.type);
                Click("Form1", Form1::kOk);
                p.ChooseShape(trip.shape);
                Click("Form2", Form2::kOk);
                const QString name = VisibleWindows().value(0);
                auto* basis = Control<QCheckBox>(name, ShapeCalculator::kBasis);
                QCOMPARE(basis->isEnabled(), trip.enabled);
                QCOMPARE(basis->isChecked(), trip.checked);
                if (trip.click) basis->click();
                Click(name, ShapeCalculator::kReturn);
                Settle();
            }
        }
        Program fresh;
        Click("Form1", Form1::kOk);
        Click("Form2", Form2::kOk);
        QVERIFY(!Control<QCheckBox>("Form3", ShapeCalculator::kBasis)->isChecked());
        Click("Form3", ShapeCalculator::kReturn);
        Settle();
    }

    void theChooserReturnsToTheMenuWithTheTypeKept() {
        for (const bool by_button : {true, false}) {
            Program p;
            p.ChooseType(T::AmplitudePermeabilityAndBs);
            p.questions.answers = {false};
            Click("Form1", Form1::kOk);
            QCOMPARE(VisibleWindows(), QStringList({"Form2"}));
            if (by_button) {
                Click("Form2", Form2::kReturn);
            } else {
                Window("Form2")->close();
            }
            Settle();
            QCOMPARE(VisibleWindows(), QStringList({"Form1"}));
            QVERIFY(!Window("Form2"));
            QCOMPARE(p.navigator.MainWindow()->ChosenType(), T::AmplitudePermeabilityAndBs);
        }
    }

    void questionsAnsweredNoLeadToTheEquivalentParameters() {
        struct Route {
            T type;
            std::vector<Question> asked;
        };
        const Route routes[] = {
            {T::AmplitudePermeabilityAndBs, {Question::KnowAeAndLe}},      // asked by the menu, before the chooser
            {T::InductanceForTurns, {Question::KnowUeOrAlForInductance}},  // asked by the chooser
            {T::TurnsForInductance, {Question::KnowUeOrAlForTurns}},
        };
        for (const Route& route : routes) {
            Program p;
            p.ChooseType(route.type);
            p.questions.answers = {false};
            Click("Form1", Form1::kOk);
            QCOMPARE(VisibleWindows(), QStringList({"Form2"}));
            Click("Form2", Form2::kOk);
            QCOMPARE(VisibleWindows(), QStringList({"Form3"}));
            QCOMPARE(p.questions.asked, route.asked);
            Window("Form3")->close();
            Settle();
            QCOMPARE(VisibleWindows(), QStringList({"Form1"}));
            QCOMPARE(p.navigator.MainWindow()->ChosenType(), route.type);
        }
    }

    void standAloneCalculatorsNeedNoShape() {
        struct Route {
            T type;
            std::deque<bool> answers;
            const char* window;
            CommandId return_button;
        };
        const Route routes[] = {{T::AmplitudePermeabilityAndBs, {true}, "form10", Form10::kBsReturn},
                                {T::AirCoreCoil, {}, "form11", Form11::kReturn},
                                {T::TemperatureRise, {}, "form12", Form12::kReturn}};
        for (const Route& route : routes) {
            for (const bool by_button : {true, false}) {
                Program p;
                p.ChooseType(route.type);
                p.questions.answers = route.answers;
                Click("Form1", Form1::kOk);
                QCOMPARE(VisibleWindows(), QStringList({route.window}));
                QVERIFY(!Window("Form2"));  // never through the chooser
                QVERIFY(p.questions.answers.empty());
                if (by_button) {
                    Click(route.window, route.return_button);
                } else {
                    Window(route.window)->close();
                }
                Settle();
                QCOMPARE(VisibleWindows(), QStringList({"Form1"}));
                QCOMPARE(p.navigator.MainWindow()->ChosenType(), route.type);
            }
        }
    }

    void helpShowsTheAboutWindow() {
        for (const bool by_button : {true, false}) {
            Program p;
            Click("Form1", Form1::kHelp);
            QCOMPARE(VisibleWindows(), QStringList({"Form13"}));
            QCOMPARE(Window("Form13")->windowTitle(), QStringLiteral("关于软件(about)"));
            if (by_button) {
                Click("Form13", Form13::kReturn);
            } else {
                Window("Form13")->close();
            }
            Settle();
            QCOMPARE(VisibleWindows(), QStringList({"Form1"}));
        }
    }

    void exitAndTheCloseBoxEndTheProgram() {
        for (const bool by_button : {true, false}) {
            Program p;
            QSignalSpy closed(p.navigator.MainWindow(), &Form1::Closed);
            if (by_button) {
                Click("Form1", Form1::kExit);
            } else {
                p.navigator.MainWindow()->close();
            }
            QCOMPARE(closed.count(), 1);
        }
    }

    void theCatalogueSetsUpEachShape() {
        struct Expected {
            int shape;
            QStringList captions;
            QString title;
        };
        const Expected cases[] = {
            {3, {"A：", "B：", "C："}, "O型磁芯等效参数(O core equivalent parameter)"},
            {12,
             {"A：", "B：", "B1：", "B2：", "C：", "D：", "D1：", "D2：", "E：", "F：", "H："},
             "EFD2型磁芯等效参数(EFD2 core equivalent parameter)"},
            {17,
             {"A：", "B：", "C：", "D：", "E：", "F：", "G：", "H：", "H1：", "I："},
             "RM 1型磁芯等效参数(RM 1 core equivalent parameter)"},
            {18,
             {"A：", "B：", "C：", "E：", "F：", "G：", "H：", "H1：", "I："},
             "RM 2型磁芯等效参数(RM 2 core equivalent parameter)"},
            {21,
             {"A：", "B：", "C：", "D：", "E：", "F：", "G：", "H："},
             "罐型 1磁芯等效参数(Gu 1 core equivalent parameter)"},
            {22,
             {"A：", "B：", "C：", "E：", "F：", "G：", "H："},
             "罐型 2磁芯等效参数(Gu 2 core equivalent parameter)"},
        };
        // One program, one trip per shape: each trip shows only its own shape's fields.
        Program p;
        for (const Expected& e : cases) {
            Click("Form1", Form1::kOk);
            p.ChooseShape(e.shape);
            Click("Form2", Form2::kOk);
            QWidget* form3 = Window("Form3");
            QCOMPARE(form3->windowTitle(), e.title);
            for (int n = 1; n <= 11; ++n) {
                auto* field = Control<QLineEdit>("Form3", ShapeCalculator::DimensionField(n));
                auto* caption = Control<QLabel>("Form3", ShapeCalculator::DimensionCaption(n));
                const bool shown = n <= e.captions.size();
                QCOMPARE(field->isVisibleTo(form3), shown);
                QCOMPARE(caption->isVisibleTo(form3), shown);
                if (shown) QCOMPARE(caption->text(), e.captions[n - 1]);
            }
            // A relabelled field keeps the place of its position.
            QCOMPARE(Control<QLineEdit>("Form3", ShapeCalculator::DimensionField(4))->pos(), QPoint(400, 112));
            form3->close();
            Settle();
        }
    }

    void everyShapeComputesThroughTheChooser() {
        Program p;
        for (const auto& row : corecalc::testing::kWorkedRows) {
            Click("Form1", Form1::kOk);
            p.ChooseShape(static_cast<int>(row.shape));
            Click("Form2", Form2::kOk);
            QWidget* form3 = Window("Form3");
            // Every shape has its drawing (the tests run in the source folder).
            QVERIFY2(!Control<QLabel>("Form3", ShapeCalculator::kPicture)->pixmap().isNull(),
                     CatalogueEntry(row.shape).picture.data());
            for (size_t i = 0; i < row.fields.size(); ++i) {
                Control<QLineEdit>("Form3", ShapeCalculator::DimensionField(static_cast<int>(i) + 1))
                    ->setText(QString::number(row.fields[i]));
            }
            Click("Form3", ShapeCalculator::kCalculate);
            QCOMPARE(p.errors, 0);
            // The window shows what the core computes; the core's worked
            // values are checked on their own.
            const EffectiveParameters ep = ShapeEffectiveParameters(row.shape, row.fields);
            const float values[] = {ep.ae, ep.le, ep.ve, ep.c1};
            const LabelId labels[] = {ShapeCalculator::kAeValue, ShapeCalculator::kLeValue, ShapeCalculator::kVeValue,
                                      ShapeCalculator::kC1Value};
            for (int i = 0; i < 4; ++i) {
                const QString shown = Control<QLabel>("Form3", labels[i])->text();
                QCOMPARE(shown, QString::fromStdString(ResultText(values[i])));
            }
            form3->close();
            Settle();
        }
    }

    void everyRouteOpensItsShapeCalculator() {
        struct Route {
            T type;
            std::deque<bool> answers;
            std::vector<Question> asked;
            int shape;
            const char* window;
            const char* title;
        };
        // clang-format off
        const Route routes[] = {
            {T::PermeabilityAndAl, {}, {}, 22, "Form4", "罐型 2磁芯磁导率和AL(GU2 core permeability and AL)"},
            {T::PermeabilityAndAl, {}, {}, 21, "Form4", "罐型 1磁芯磁导率和AL(GU 1 core permeability and AL)"},
            {T::InductanceForTurns, {true}, {Question::KnowUeOrAlForInductance}, 16, "Form5",
             "PQ型磁芯电感(PQ core inductance for specified turns)"},
            {T::CoreWeight, {true}, {Question::KnowDensity}, 22, "form6", "罐型 2磁芯重量(GU 2 core weight)"},
            {T::CoreWeight, {false}, {Question::KnowDensity}, 1, "form7", "EE,EF型磁芯密度(EE,EF core density)"},
            {T::CoreDensity, {}, {}, 17, "form7", "RM 1型磁芯密度(RM 1 core density)"},
            {T::TurnsForInductance, {true}, {Question::KnowUeOrAlForTurns}, 1, "form8",
             "EE,EF型磁芯匝数(EE,EF core No. of turns for required AL value)"},
            {T::CoreLossVoltage, {}, {}, 12, "FORM9", "EFD2型磁芯电压(EFD2 core voltage)"},
        };
        // clang-format on
        bool by_button = true;
        for (const Route& route : routes) {
            Program p;
            p.ChooseType(route.type);
            p.questions.answers = route.answers;
            Click("Form1", Form1::kOk);
            QCOMPARE(VisibleWindows(), QStringList({"Form2"}));
            QVERIFY(p.questions.asked.empty());  // the chooser asks, after the shape is chosen
            p.ChooseShape(route.shape);
            Click("Form2", Form2::kOk);
            QCOMPARE(VisibleWindows(), QStringList({route.window}));
            QCOMPARE(p.questions.asked, route.asked);
            QWidget* calculator = Window(route.window);
            QCOMPARE(calculator->windowTitle(), QString::fromUtf8(route.title));
            // The calculator reads the shape from the hidden chooser.
            const auto& row =
                *std::find_if(std::begin(corecalc::testing::kWorkedRows), std::end(corecalc::testing::kWorkedRows),
                              [&](const auto& r) { return static_cast<int>(r.shape) == route.shape; });
            for (size_t i = 0; i < row.fields.size(); ++i) {
                Control<QLineEdit>(route.window, ShapeCalculator::DimensionField(static_cast<int>(i) + 1))
                    ->setText(QString::number(row.fields[i]));
            }
            Click(route.window, ShapeCalculator::kCalculate);
            const EffectiveParameters ep = ShapeEffectiveParameters(row.shape, row.fields);
            QCOMPARE(Control<QLabel>(route.window, ShapeCalculator::kAeValue)->text(),
                     QString::fromStdString(ResultText(ep.ae)));
            QCOMPARE(p.errors, 1);  // its own fields are still empty
            if (by_button) {
                Click(route.window, ShapeCalculator::kReturn);
            } else {
                calculator->close();
            }
            by_button = !by_button;
            Settle();
            QCOMPARE(VisibleWindows(), QStringList({"Form1"}));
            QVERIFY(!Window("Form2"));
            QVERIFY(!Window(route.window));
            QCOMPARE(p.navigator.MainWindow()->ChosenType(), route.type);
        }
    }

    // Each row of the route table, with each answer to its question: who asks
    // and when, whether the chooser comes first, and the window at the end.
    void everyRouteOfTheTableIsFollowed() {
        for (const Route& route : kRoutes) {
            for (const bool yes : {true, false}) {
                if (!route.question && !yes) continue;
                Program p;
                p.ChooseType(route.type);
                if (route.question) p.questions.answers = {yes};
                const std::vector<Question> asked =
                    route.question ? std::vector<Question>{*route.question} : std::vector<Question>{};
                const CalculatorWindow window = WindowFor(route, yes);
                Click("Form1", Form1::kOk);
                QCOMPARE(p.questions.asked, route.chooser_first ? std::vector<Question>{} : asked);
                if (std::holds_alternative<ShapeWindow>(window)) {
                    QCOMPARE(VisibleWindows(), QStringList({"Form2"}));
                    Click("Form2", Form2::kOk);
                }
                QCOMPARE(p.questions.asked, asked);
                QCOMPARE(VisibleWindows(), QStringList({WindowId(window)}));
                Window(WindowId(window))->close();
                Settle();
            }
        }
    }

    void theQuestionsAreRealMessageBoxes() {
        MessageBoxQuestions questions;
        for (const bool yes : {true, false}) {
            QString text, title;
            QMessageBox::Icon icon = QMessageBox::NoIcon;
            QMessageBox::StandardButtons buttons;
            QAbstractButton* default_button = nullptr;
            QAbstractButton* yes_button = nullptr;
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                text = box->text();
                title = box->windowTitle();
                icon = box->icon();
                buttons = box->standardButtons();
                default_button = box->defaultButton();
                yes_button = box->button(QMessageBox::Yes);
                box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
            });
            QCOMPARE(questions.Ask(nullptr, Question::KnowDensity), yes);
            QCOMPARE(text, QStringLiteral("是否知道密度？(Know Density?)"));
            QCOMPARE(title, QStringLiteral("计算重量提问(calculate Weight)"));
            QCOMPARE(icon, QMessageBox::Question);
            QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(default_button, yes_button);
        }
        QCOMPARE(TextOf(Question::KnowAeAndLe).text, QStringLiteral("是否知道Ae和Le？(Know Ae and Le?)"));
        QCOMPARE(TextOf(Question::KnowUeOrAlForTurns).title, QStringLiteral("计算匝数提问(calculate No. of Turns)"));
    }
};

CORECALC_TEST_MAIN(NavigatorTest)
#include "navigator_test.moc"
