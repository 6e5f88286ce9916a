// Every calculator window of the registries, row by row: what all of them
// share. Each window is made by the registry, as the program makes it; a
// window's own test keeps only what is its own (its inputs, its arithmetic,
// its failures, its Tab order).
//
// The layout of every window, control by control (name, kind, place, size,
// text, font size, colour), is compared with tests/windows/window_layouts.txt. Run
// with CORECALC_WRITE_LAYOUTS=1 to write that file afresh after a change to
// a layout table, and read its diff before committing it.
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextStream>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/calculator_windows.hpp"
#include "calculators/effective_parameters.hpp"
#include "tests/calculators/fixed_shape_choice.hpp"
#include "windows/calculators/shape_calculator.hpp"
#include "windows/calculators/shape_windows.hpp"
#include "windows/calculators/stand_alone_calculator.hpp"
#include "numbers/number_text.hpp"
#include "tests/windows/modal_watchdog.hpp"
#include "tests/windows/test_main.hpp"
#include "tests/shapes/worked_rows.hpp"
#include "windows/base/value_label.hpp"

using namespace corecalc;

namespace {

// The choice for tests that only build a window or read its layout. Tests that close a window,
// walk its fields or read its empty results use shape 1, and the worked rows use their own shape.
const FixedShapeChoice kNoShape(0);

// One window of a registry, made afresh on each call; its error box counts.
struct Row {
    // Must equal the objectName of the window that make returns; eachRowMakesItsWindow checks
    // this.
    QString id;
    // Returns an owning raw pointer. Most tests put it in a unique_ptr; everyWayOutClosesTheWindow
    // leaves it to the window to delete itself on closing.
    std::function<ProgramWindow*(const ShapeChoice&, ErrorReporter)> make;
    bool shape_window;
};

// Shape windows come first, then the stand-alone ones, each in registry order. The id list in
// eachRowMakesItsWindow and the recorded layouts both depend on this order.
QList<Row> Rows() {
    QList<Row> rows;
    for (const ShapeWindowRow& row : ShapeWindows()) {
        // Copied out so that the lambda captures the value and not a reference to the loop's row.
        const ShapeWindow window = row.window;
        rows.push_back({QString::fromLatin1(row.id),
                        [window](const ShapeChoice& choice, ErrorReporter report) -> ProgramWindow* {
                            return MakeShapeWindow(window, choice, std::move(report));
                        },
                        true});
    }
    for (const StandAloneWindowRow& row : StandAloneWindows()) {
        const auto make = row.make;
        rows.push_back(
            {QString::fromLatin1(row.id),
             [make](const ShapeChoice&, ErrorReporter report) -> ProgramWindow* { return make(std::move(report)); },
             false});
    }
    return rows;
}

// Colours taken from the window's palette are named by role, so that the recorded layouts do not
// change with the desktop's theme. Highlight is tried first and wins if a theme gives both roles
// one colour. Any other colour comes out as its hex name, pure red as #ff0000.
QString Tint(const QWidget* widget) {
    const QColor colour = widget->palette().color(QPalette::WindowText);
    const QPalette& system = widget->window()->palette();
    if (colour == system.color(QPalette::Active, QPalette::Highlight)) return QStringLiteral("highlight");
    if (colour == system.color(QPalette::Active, QPalette::WindowText)) return QStringLiteral("text");
    return colour.name();
}

QString Quoted(QString text) {
    // Backslashes are doubled before newlines are replaced; the other way round, the backslash of
    // each new \n would be doubled too. With no raw newline left, a control stays on one line,
    // which the line-by-line comparison needs.
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// One line a control: parent, name, kind, place (and size, but for labels,
// which grow to fit their text in the font found), font size, colour (of a
// label), whether it is checked (of an option), text.
void Describe(const QWidget* parent, QStringList& lines) {
    // Direct children only, because the recursion below reaches the deeper ones and gives each its
    // true parent. The order is that of Qt's child list, so creating controls in another order
    // also moves lines in the record.
    for (const QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Skipping a widget skips all that is inside it as well, since the recursion comes after
        // this line.
        if (child->objectName().isEmpty() || child->objectName().startsWith(QLatin1String("qt_"))) continue;
        // A class in the namespace reports its qualified name, so the prefix is cut to leave the
        // bare class name.
        QString kind = QString::fromLatin1(child->metaObject()->className()).remove(QStringLiteral("corecalc::"));
        const QRect g = child->geometry();
        // The place is relative to the parent, so moving a frame changes the frame's line but not
        // those of the controls inside it.
        QString line = parent->objectName() + QLatin1Char(' ') + child->objectName() + QLatin1Char(' ') + kind +
                       QStringLiteral(" %1,%2").arg(g.x()).arg(g.y());
        const auto* label = qobject_cast<const QLabel*>(child);
        if (label == nullptr) line += QStringLiteral(" %1x%2").arg(g.width()).arg(g.height());
        // A font sized in pixels has no point size and would be written as -1pt.
        line += QStringLiteral(" %1pt").arg(child->font().pointSizeF());
        QString text;
        if (label != nullptr) {
            line += QLatin1Char(' ') + Tint(child);
            text = label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(child)) {
            // A button that cannot be checked answers false, so ordinary push buttons never get
            // this word.
            if (button->isChecked()) line += QStringLiteral(" checked");
            text = button->text();
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(child)) {
            text = frame->title();
        }
        // The text comes last and is left out when empty. A line edit's text is not recorded at
        // all, as only labels, buttons and group boxes set it.
        if (!text.isEmpty()) line += QLatin1Char(' ') + Quoted(text);
        lines << line;
        Describe(child, lines);
    }
}

QStringList Layout(const QWidget* window) {
    QStringList lines;
    const Qt::WindowFlags flags = window->windowFlags();
    // A window 400 by 300 with only the close and minimise hints gives: name 400x300 close
    // minimise "title". The title is filled in last, so a percent sign and digit in it cannot be
    // taken for a place still to be filled.
    lines << QStringLiteral("%1 %2x%3 %4%5%6 %7")
                 .arg(window->objectName())
                 .arg(window->width())
                 .arg(window->height())
                 .arg(flags & Qt::WindowCloseButtonHint ? "close" : "")
                 .arg(flags & Qt::WindowMinimizeButtonHint ? " minimise" : "")
                 .arg(flags & Qt::WindowMaximizeButtonHint ? " maximise" : "")
                 .arg(Quoted(window->windowTitle()));
    Describe(window, lines);
    return lines;
}

QString LayoutsPath() { return QStringLiteral(CORECALC_SOURCE_DIR "/tests/windows/window_layouts.txt"); }

// Buttons are found by their exact caption, so one whose caption changes drops out of the list.
// The caller checks that the list is not empty.
QStringList ReturnButtons(const QWidget* window) {
    QStringList names;
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("返回(Return)")) names << button->objectName();
    }
    return names;
}

}  // namespace

class CalculatorWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void eachRowMakesItsWindow() {
        QStringList ids;
        for (const Row& row : Rows()) {
            std::unique_ptr<ProgramWindow> window(row.make(kNoShape, [](QWidget*) {}));
            QCOMPARE(window->objectName(), row.id);
            ids << window->objectName();
        }
        // Fixes the number, the order and the letter case of the ids. A window added to a registry
        // or moved within it must be changed here too.
        QCOMPARE(ids, QStringList({"Form3", "Form4", "Form5", "form6", "form7", "form8", "FORM9", "form10", "form11",
                                   "form12"}));
    }

    void layoutsAreAsRecorded() {
        QStringList lines;
        for (const Row& row : Rows()) {
            std::unique_ptr<ProgramWindow> window(row.make(kNoShape, [](QWidget*) {}));
            // The empty string leaves a blank line after each window. After the last one it makes
            // the joined text end in a newline, which the split below turns back into the same
            // empty last line.
            lines << Layout(window.get()) << QString();
        }
        const QString path = LayoutsPath();
        if (qEnvironmentVariableIsSet("CORECALC_WRITE_LAYOUTS")) {
            QFile out(path);
            // Opened without the Text flag, as is the reading below, so newlines pass unchanged on
            // every platform. A recorded file with carriage returns would therefore differ.
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(lines.join(QLatin1Char('\n')).toUtf8());
            // Ends the test here, so a writing run is reported as skipped and never as a passed
            // comparison.
            QSKIP("layouts written");
        }
        QFile in(path);
        QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(path));
        const QStringList recorded = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
        // Runs to the end of the longer list, so that missing and added lines fail too. With 3
        // lines recorded and 5 now, the fourth fails with (none) as its old text. Only the first
        // difference is reported.
        for (qsizetype i = 0; i < std::max(lines.size(), recorded.size()); ++i) {
            const QString now = i < lines.size() ? lines[i] : QStringLiteral("(none)");
            const QString then = i < recorded.size() ? recorded[i] : QStringLiteral("(none)");
            QVERIFY2(now == then,
                     qPrintable(QStringLiteral("line %1\n   now: %2\n  was: %3").arg(i + 1).arg(now, then)));
        }
    }

    // Results can be selected and copied, never edited, and start empty;
    // every field starts empty.
    void resultsAndFieldsStartEmpty() {
        for (const Row& row : Rows()) {
            std::unique_ptr<ProgramWindow> window(row.make(FixedShapeChoice(1), [](QWidget*) {}));
            const auto values = window->findChildren<ValueLabel*>();
            // Without this, a window in which no result label is found would pass the loop below
            // unchecked.
            QVERIFY2(values.size() >= 1, qPrintable(row.id));
            for (const ValueLabel* value : values) {
                QVERIFY(value->textInteractionFlags() & Qt::TextSelectableByMouse);
                QVERIFY(!(value->textInteractionFlags() & Qt::TextEditable));
                QVERIFY2(value->text().isEmpty(), qPrintable(row.id + QLatin1Char(' ') + value->objectName()));
            }
            for (const QLineEdit* field : window->findChildren<QLineEdit*>()) QVERIFY(field->text().isEmpty());
        }
    }

    // Every Return button, the close box and Escape close the window; it
    // says so once and is discarded.
    void everyWayOutClosesTheWindow() {
        ModalWatchdog watchdog;
        for (const Row& row : Rows()) {
            // Serves only to read the names of the Return buttons. Each way out then gets a window
            // of its own, since each one destroys the window it is tried on.
            std::unique_ptr<ProgramWindow> probe(row.make(FixedShapeChoice(1), [](QWidget*) {}));
            QStringList ways = ReturnButtons(probe.get());
            QVERIFY2(!ways.isEmpty(), qPrintable(row.id));
            ways << QStringLiteral("close box") << QStringLiteral("Escape");
            for (const QString& way : ways) {
                // The pointer turns null when the window is deleted, which is how the last check
                // of the loop sees that it was discarded.
                QPointer<ProgramWindow> window = row.make(FixedShapeChoice(1), [](QWidget*) {});
                window->show();
                QApplication::setActiveWindow(window);
                // Focus and key presses reach a field only in the active window, so nothing is
                // tried before the window is active.
                QVERIFY(QTest::qWaitForWindowActive(window));
                QSignalSpy closed(window.data(), &ProgramWindow::Closed);
                if (way == QStringLiteral("close box")) {
                    window->close();
                } else if (way == QStringLiteral("Escape")) {
                    QLineEdit* first = window->findChild<QLineEdit*>(QStringLiteral("Text1"));
                    QVERIFY(first);
                    first->setFocus();
                    // Sent to the field that has the focus and not to the window, so the key must
                    // find its way from the field to the window.
                    QTest::keyClick(first, Qt::Key_Escape);
                } else {
                    window->findChild<QPushButton*>(way)->click();
                }
                // Checked before events are processed again, so the signal must come during the
                // close itself: none and two both fail.
                QVERIFY2(closed.count() == 1, qPrintable(row.id + QLatin1Char(' ') + way));
                // Deletion may wait for the event loop, so this goes on processing events until
                // the pointer is null or the time runs out.
                QTRY_VERIFY(window.isNull());
            }
        }
    }

    // Tab visits every field of the window once, and comes back round.
    void tabVisitsEveryFieldOnce() {
        for (const Row& row : Rows()) {
            std::unique_ptr<ProgramWindow> window(row.make(FixedShapeChoice(1), [](QWidget*) {}));
            window->show();
            QApplication::setActiveWindow(window.get());
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
            QWidget* start = window->findChild<QLineEdit*>(QStringLiteral("Text1"));
            start->setFocus();
            QStringList walk{start->objectName()};
            // The limit ends a walk that falls into a circle without the first field; the
            // comparison after the loop then fails.
            for (int i = 0; i < 64; ++i) {
                // The key goes to whatever has the focus now, so each control's own handling of
                // Tab takes part.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                if (QApplication::focusWidget() == start) break;
                walk << QApplication::focusWidget()->objectName();
            }
            QCOMPARE(QApplication::focusWidget(), start);
            for (const QLineEdit* field : window->findChildren<QLineEdit*>()) {
                // (a field inside another control, such as the standard-size list's, has no name)
                if (!field->isVisibleTo(window.get()) || field->objectName().isEmpty()) continue;
                // A count of 0 means Tab never reaches the field, 2 that it stops there twice.
                QVERIFY2(walk.count(field->objectName()) == 1,
                         qPrintable(row.id + QLatin1Char(' ') + field->objectName()));
            }
            // Returns how many entries it removed, so 0 shows that the buttons and other stops
            // were not repeated either. It alters the list, so it comes after the counts.
            QCOMPARE(walk.removeDuplicates(), 0);
        }
    }

    // Every shape's worked row through every shape window, as made by the
    // registry: the frame shows the core's own figures (the window's own
    // results are its own test's).
    void everyWorkedRowThroughEveryShapeWindow() {
        for (const Row& row : Rows()) {
            if (!row.shape_window) continue;
            for (const testing::WorkedRow& worked : testing::kWorkedRows) {
                const FixedShapeChoice choice(static_cast<int>(worked.shape));
                // Declared before the window, whose error reporter holds a reference to it, so
                // that it outlives the window.
                int errors = 0;
                std::unique_ptr<ProgramWindow> window(row.make(choice, [&errors](QWidget*) { ++errors; }));
                for (size_t i = 0; i < worked.fields.size(); ++i) {
                    // Worked figures count from 0 and fields from 1: figure 0 goes to Text1.
                    // QString::number writes a floating-point figure with at most six significant
                    // digits.
                    window->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(i + 1))
                        ->setText(QString::number(worked.fields[i]));
                }
                window->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
                // The frame's figures are shown before the window's own
                // calculation, which fails on its empty fields but in Form3,
                // which has none.
                QCOMPARE(errors, row.id == QStringLiteral("Form3") ? 0 : 1);
                const EffectiveParameters p = ShapeEffectiveParameters(worked.shape, worked.fields);
                QStringList expected, shown;
                // Compared as texts made by ResultText, so the rounding and the format are tested
                // as well as the figure. Both lists must keep the order Ae, Le, Ve, C1.
                for (float v : {p.ae, p.le, p.ve, p.c1}) expected << QString::fromStdString(ResultText(v));
                for (LabelId id : {ShapeCalculator::kAeValue, ShapeCalculator::kLeValue, ShapeCalculator::kVeValue,
                                   ShapeCalculator::kC1Value})
                    shown << window->findChild<QLabel*>(ControlName(id).ToString())->text();
                QVERIFY2(shown == expected, qPrintable(row.id + QLatin1Char(' ') + QString::number(int(worked.shape))));
            }
        }
    }

    void captionsOfAShape() {
        // Whole captions are compared, brackets and spaces included, since the wording depends on
        // both the window and the shape.
        QCOMPARE(WindowCaption(ShapeWindow::Form3, CoreShape::EeEf),
                 "EE,EF型磁芯等效参数(EE,EF core equivalent parameter)");
        QCOMPARE(WindowCaption(ShapeWindow::Form8, CoreShape::Rm1),
                 "RM 1型磁芯匝数(RM 1 core No. of turns for required AL value)");
        QCOMPARE(WindowCaption(ShapeWindow::Form3, CoreShape::PotCore1),
                 "罐型 1磁芯等效参数(Gu 1 core equivalent parameter)");
        QCOMPARE(WindowCaption(ShapeWindow::Form3, CoreShape::PotCore2),
                 "罐型 2磁芯等效参数(Gu 2 core equivalent parameter)");
        // The pot cores are not spelt alike: Gu 2 in Form3, GU2 without a space here, GU 1 for the
        // other pot core in this same window. One pattern for all of them would break these
        // checks.
        QCOMPARE(WindowCaption(ShapeWindow::Form4, CoreShape::PotCore2),
                 "罐型 2磁芯磁导率和AL(GU2 core permeability and AL)");
        QCOMPARE(WindowCaption(ShapeWindow::Form4, CoreShape::PotCore1),
                 "罐型 1磁芯磁导率和AL(GU 1 core permeability and AL)");
        QCOMPARE(WindowCaption(ShapeWindow::Form5, CoreShape::PotCore2),
                 "罐型 2磁芯电感(GU 2 core inductance for specified turns)");
    }
};

// The class is defined in a source file, so the moc output has to be included after it for its
// Q_OBJECT code to be built.
CORECALC_TEST_MAIN(CalculatorWindowsTest)
#include "calculator_windows_test.moc"
