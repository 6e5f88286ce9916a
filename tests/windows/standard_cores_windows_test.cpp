// The standard cores where the engineer works, driven through the program as
// a user would: the library window from the main menu and from every shape
// calculator, and the standard-size list of the seven shape calculators. What
// the windows show is compared with what corecalc-cli prints for the same
// size or the same field texts, so the two faces of the program are checked
// against each other.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QTableView>
#include <QtTest>
#include <map>

#include "windows/library/core_library_model.hpp"
#include "windows/library/core_library_window.hpp"
#include "windows/library/figure_notes.hpp"
#include "windows/calculators/form4.hpp"
#include "windows/calculators/shape_calculator.hpp"
#include "windows/library/standard_size_box.hpp"
#include "windows/base/utf8_text.hpp"
#include "numbers/number_text.hpp"
#include "tests/windows/program_fixture.hpp"
#include "tests/windows/test_main.hpp"

using namespace corecalc;
using T = CalculationType;

namespace {

// corecalc-cli's output for its arguments; the test stops when it fails.
QByteArray Cli(const QStringList& arguments) {
    QProcess cli;
    cli.start(QStringLiteral(CORECALC_CLI), arguments);
    if (!cli.waitForFinished(30000) || cli.exitStatus() != QProcess::NormalExit)
        qFatal("corecalc-cli %s did not finish", qPrintable(arguments.join(QLatin1Char(' '))));
    return cli.readAllStandardOutput();
}

QJsonObject CliJson(QStringList arguments) {
    arguments.insert(1, QStringLiteral("--format"));
    arguments.insert(2, QStringLiteral("json"));
    return QJsonDocument::fromJson(Cli(arguments)).object();
}

// The classic figures of a JSON answer, as the labels show them.
QStringList ClassicTexts(const QJsonObject& answer) {
    const QJsonObject classic = answer.value(QStringLiteral("classic")).toObject();
    QStringList texts;
    for (const char* key : {"Ae", "Le", "Ve", "C1"}) texts << classic.value(QLatin1String(key)).toString();
    return texts;
}

// The IEC 60205 figures of a JSON answer by the display rule of a double;
// empty when it has none.
QStringList IecTexts(const QJsonObject& answer) {
    const QJsonValue iec = answer.value(QStringLiteral("iec60205"));
    QStringList texts;
    if (!iec.isObject()) return texts;
    for (const char* key : {"Ae", "le", "Ve", "C1", "Amin"})
        texts << QString::fromStdString(PlainDecimalText(iec.toObject().value(QLatin1String(key)).toDouble()));
    return texts;
}

// The sizes of the library by the shape they fill, from `corecalc-cli list`.
std::map<QString, QStringList> CliSizesByShape() {
    std::map<QString, QStringList> sizes;
    const QList<QByteArray> lines =
        Cli({QStringLiteral("list"), QStringLiteral("--format"), QStringLiteral("csv")}).split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines[i].isEmpty()) continue;
        // name,family,shape,aliases: a name or shape with a comma is quoted.
        QStringList cells;
        QString cell;
        bool quoted = false;
        for (const QChar c : QString::fromUtf8(lines[i])) {
            if (c == QLatin1Char('"')) {
                quoted = !quoted;
            } else if (c == QLatin1Char(',') && !quoted) {
                cells << cell;
                cell.clear();
            } else {
                cell += c;
            }
        }
        cells << cell;
        sizes[cells.value(2)] << cells.value(0);
    }
    return sizes;
}

QString EnglishName(CoreShape shape) { return Utf8Text(CatalogueEntry(shape).english_name); }

// A shape calculator on screen, reached through the menu and the chooser.
struct Calculator {
    Calculator(Program& p, T type, bool yes, CoreShape shape) : window(p.OpenShapeCalculator(type, yes, shape)) {
        if (window == nullptr || !window->isVisible()) qFatal("no shape calculator on screen");
        name = window->objectName();
        box = Control<StandardSizeBox>(name, ShapeCalculator::kStandardSize);
    }
    QLineEdit* Field(int k) const { return Control<QLineEdit>(name, ShapeCalculator::DimensionField(k)); }
    QString Value(LabelId id) const { return Control<QLabel>(name, id)->text(); }
    QStringList FrameValues() const {
        return {Value(ShapeCalculator::kAeValue), Value(ShapeCalculator::kLeValue), Value(ShapeCalculator::kVeValue),
                Value(ShapeCalculator::kC1Value)};
    }
    // The own text boxes of the window (Text12 on), which no size touches.
    QList<QLineEdit*> OwnFields() const {
        QList<QLineEdit*> own;
        for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
            const QString id = field->objectName();
            if (id.startsWith(QStringLiteral("Text")) && id.mid(4).toInt() >= 12) own << field;
        }
        return own;
    }
    // Chooses a size as a user does: its name typed into the list, Return.
    void Choose(const QString& size) const {
        box->setFocus();
        QTest::keyClicks(box->lineEdit(), size);
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    }
    // Everything the window shows that a trip to the library must leave as it was.
    QStringList State() const {
        QStringList state{window->windowTitle(), box->currentText()};
        for (QLineEdit* field : window->findChildren<QLineEdit*>())
            state << field->objectName() + QLatin1Char('=') + field->text() +
                         (field->isVisibleTo(window) ? QString() : QStringLiteral(" hidden"));
        for (QLabel* label : window->findChildren<QLabel*>())
            if (!label->objectName().isEmpty()) state << label->objectName() + QLatin1Char('=') + label->text();
        return state;
    }

    QWidget* window;
    QString name;
    StandardSizeBox* box;
};

// The rows the library window shows, by name.
QStringList ShownNames(QTableView* table) {
    QStringList names;
    for (int r = 0; r < table->model()->rowCount(); ++r)
        names << table->model()->index(r, CoreLibraryModel::kName).data().toString();
    return names;
}

}  // namespace

class StandardCoresWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        Settle();
        QCOMPARE(VisibleWindows(), QStringList());
    }

    // Nothing of the library exists until its button is pressed: the main
    // window starts with none of its windows or models.
    void theLibraryIsMadeOnlyWhenAskedFor() {
        Program p;
        QVERIFY(QTest::qWaitForWindowExposed(p.navigator.MainWindow()));
        QVERIFY(qApp->findChildren<CoreLibraryModel*>().isEmpty());
        for (QWidget* w : QApplication::allWidgets()) {
            QVERIFY2(!qobject_cast<CoreLibraryWindow*>(w) && !qobject_cast<StandardSizeBox*>(w),
                     qPrintable(w->objectName()));
            QVERIFY(w->findChildren<CoreLibraryModel*>().isEmpty());
        }
    }

    void theLibraryFromTheMenu() {
        for (const bool by_button : {true, false}) {
            Program p;
            Click("Form1", Form1::kLibrary);
            QCOMPARE(VisibleWindows(), QStringList({"CoreLibrary"}));
            QVERIFY(Window("Form1"));  // hidden, not closed
            auto* table = Control<QTableView>("CoreLibrary", "Cores");
            const int all = table->model()->rowCount();
            QVERIFY(all > 100);
            QVERIFY(!Window("CoreLibrary")->findChild<QWidget*>(QStringLiteral("FieldFigures")));

            // The filter narrows the rows as the user types, case and spaces forgiven.
            auto* filter = Control<QLineEdit>("CoreLibrary", "Filter");
            QVERIFY(filter->hasFocus() || Window("CoreLibrary")->focusWidget() == filter);
            QTest::keyClicks(filter, QStringLiteral("etd 29"));
            const QStringList shown = ShownNames(table);
            QVERIFY2(shown.contains(QStringLiteral("ETD 29/16/10")), qPrintable(shown.join(QLatin1Char(','))));
            QVERIFY(shown.size() < 5);

            // Copy: the selected row under a header line, tab-separated. The
            // keys go to the active window, as a user's do, where the copy
            // action's shortcut takes Ctrl+C.
            QApplication::setActiveWindow(Window("CoreLibrary"));
            QVERIFY(QTest::qWaitForWindowActive(Window("CoreLibrary")));
            table->setFocus();
            table->selectRow(static_cast<int>(shown.indexOf(QStringLiteral("ETD 29/16/10"))));
            QApplication::clipboard()->clear();
            QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
            const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            QCOMPARE(lines.size(), 2);
            QCOMPARE(lines[1].split(QLatin1Char('\t')).value(CoreLibraryModel::kName), QStringLiteral("ETD 29/16/10"));
            QCOMPARE(lines[0].count(QLatin1Char('\t')), lines[1].count(QLatin1Char('\t')));

            filter->clear();
            QCOMPARE(table->model()->rowCount(), all);
            if (by_button) {
                Click("CoreLibrary", "Return");
            } else {
                Window("CoreLibrary")->close();
            }
            Settle();
            QCOMPARE(VisibleWindows(), QStringList({"Form1"}));
            QVERIFY(!Window("CoreLibrary"));
            QCOMPARE(p.navigator.MainWindow()->ChosenType(), T::EquivalentParameters);
        }
    }

    // Every shape's list holds exactly the sizes corecalc-cli lists for it;
    // a shape without any shows the list disabled, saying why.
    void eachListHoldsTheSizesOfItsShape() {
        const std::map<QString, QStringList> sizes = CliSizesByShape();
        Program p;
        for (const ShapeEntry& entry : Catalogue()) {
            Calculator c(p, T::EquivalentParameters, false, entry.shape);
            QStringList listed;
            for (int i = 0; i < c.box->count(); ++i) listed << c.box->itemText(i);
            QStringList expected =
                sizes.count(EnglishName(entry.shape)) ? sizes.at(EnglishName(entry.shape)) : QStringList();
            listed.sort();
            expected.sort();
            QCOMPARE(listed, expected);
            QCOMPARE(c.box->isEnabled(), !expected.isEmpty());
            if (expected.isEmpty())
                QCOMPARE(c.box->toolTip(), QStringLiteral("此型号没有标准尺寸(no standard sizes fill this shape)"));
            QVERIFY(Control<QPushButton>(c.name, ShapeCalculator::kLibrary)->isEnabled());
            c.window->close();
            Settle();
        }
    }

    // In each of the seven windows: a size chosen writes the shown fields
    // and nothing else; Calculate then shows what corecalc-cli prints for
    // that size; editing a field returns the list to blank.
    // clang-format off
    void aChosenSizeCalculatesAsTheCommandLine_data() {
        QTest::addColumn<T>("type");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<CoreShape>("shape");
        QTest::newRow("Form3") << T::EquivalentParameters << false << CoreShape::EcEtd;
        QTest::newRow("Form4") << T::PermeabilityAndAl << false << CoreShape::EeEf;
        QTest::newRow("Form5") << T::InductanceForTurns << true << CoreShape::Ring;
        QTest::newRow("form6") << T::CoreWeight << true << CoreShape::Pq;
        QTest::newRow("form7") << T::CoreDensity << false << CoreShape::Rm2;
        QTest::newRow("form8") << T::TurnsForInductance << true << CoreShape::Ep;
        QTest::newRow("FORM9") << T::CoreLossVoltage << false << CoreShape::PotCore1;
    }
    // clang-format on
    void aChosenSizeCalculatesAsTheCommandLine() {
        QFETCH(T, type);
        QFETCH(bool, yes);
        QFETCH(CoreShape, shape);
        Program p;
        Calculator c(p, type, yes, shape);
        QCOMPARE(c.name, QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(c.box->isEnabled() && c.box->count() > 0);
        const QString size = c.box->itemText(c.box->count() / 2);
        const QJsonObject cli = CliJson({QStringLiteral("core"), size});
        QCOMPARE(cli.value(QStringLiteral("shape")).toString(), EnglishName(shape));

        for (QLineEdit* own : c.OwnFields()) own->setText(QStringLiteral("7"));
        const int shown = static_cast<int>(CatalogueEntry(shape).FieldLetters().size());
        c.Choose(size);
        QCOMPARE(c.box->currentText(), size);
        // The fields hold the size's texts, in the order of the CLI's fields.
        const QJsonObject fields = cli.value(QStringLiteral("fields")).toObject();
        QCOMPARE(fields.size(), shown);
        const auto letters = CatalogueEntry(shape).FieldLetters();
        for (int k = 1; k <= 11; ++k) {
            const QString expected =
                k <= shown ? fields.value(Utf8Text(letters[static_cast<size_t>(k - 1)])).toString() : QString();
            QCOMPARE(c.Field(k)->text(), expected);
        }
        // Nothing else: the own fields as typed, no result shown, no box.
        for (QLineEdit* own : c.OwnFields()) QCOMPARE(own->text(), QStringLiteral("7"));
        QCOMPARE(c.FrameValues(), QStringList({"", "", "", ""}));
        QCOMPARE(p.errors, 0);

        Click(c.name, ShapeCalculator::kCalculate);
        QCOMPARE(p.errors, 0);
        QCOMPARE(c.FrameValues(), ClassicTexts(cli));

        // Editing a filled field leaves no size shown; the text stays editable
        // and Calculate reads it.
        c.Field(1)->setFocus();
        QTest::keyClick(c.Field(1), Qt::Key_End);
        QTest::keyClick(c.Field(1), Qt::Key_Backspace);
        QCOMPARE(c.box->currentIndex(), -1);
        QCOMPARE(c.box->currentText(), QString());
        c.window->close();
    }

    // Type-ahead: Return takes the first size the popup shows, with case
    // and spaces forgiven as in the library's filter.
    // clang-format off
    void returnTakesThePopupsFirstSize_data() {
        QTest::addColumn<QString>("typed");
        for (const char* typed : {"rm8/i", "RM8/I", "RM 8", "rm 8/i"}) QTest::newRow(typed) << QString::fromUtf8(typed);
    }
    // clang-format on
    void returnTakesThePopupsFirstSize() {
        QFETCH(QString, typed);
        Program p;
        Calculator c(p, T::EquivalentParameters, false, CoreShape::Rm2);
        c.Choose(typed);
        QCOMPARE(c.box->currentText(), QStringLiteral("RM 8/I"));
        QVERIFY(c.box->ShownSize() != nullptr);
        QCOMPARE(Utf8Text(c.box->ShownSize()->name), QStringLiteral("RM 8/I"));
        QCOMPARE(c.Field(1)->text(), QStringLiteral("16.4"));
        QCOMPARE(c.FrameValues(), QStringList({"", "", "", ""}));  // chosen, not calculated
        // The box keeps the width of a field; the whole name is in its
        // tooltip, and the popups are as wide as the longest name.
        QVERIFY(c.box->toolTip().startsWith(QStringLiteral("RM 8/I\n")));
        int widest = 0;
        for (int i = 0; i < c.box->count(); ++i)
            widest = std::max(widest, c.box->view()->fontMetrics().horizontalAdvance(c.box->itemText(i)));
        QVERIFY(c.box->view()->minimumWidth() > widest);
        QVERIFY(c.box->completer()->popup()->minimumWidth() > widest);
        c.window->close();
    }

    // A mistake after a good calculation: the frame shows the new core's
    // figures and nothing of the earlier core's Ue and AL stays beside
    // them. Typing alone leaves the results until the next Calculate.
    void noResultOfAnEarlierCoreStaysAfterAMistake() {
        Program p;
        Calculator c(p, T::PermeabilityAndAl, false, CoreShape::Rm2);
        auto* basis = Control<QCheckBox>(c.name, ShapeCalculator::kBasis);
        c.Choose(QStringLiteral("RM 8/I"));
        basis->click();
        QVERIFY(basis->isChecked());
        Control<QLineEdit>(c.name, Form4::kTurnsField)->setText(QStringLiteral("20"));
        auto* inductance = Control<QLineEdit>(c.name, Form4::kInductanceField);
        inductance->setText(QStringLiteral("1.3"));
        Click(c.name, ShapeCalculator::kCalculate);
        const QStringList rm8 = {c.Value(Form4::kUeValue), c.Value(Form4::kAlValue)};
        QCOMPARE(rm8, QStringList({"1559.258", "3250"}));
        QTest::keyClicks(inductance, QStringLiteral("0"));  // typing keeps what is shown
        QCOMPARE(c.Value(Form4::kUeValue), rm8[0]);

        c.box->setFocus();
        c.box->lineEdit()->selectAll();
        c.Choose(QStringLiteral("RM 10/I"));
        inductance->setText(QStringLiteral("2,6"));
        Click(c.name, ShapeCalculator::kCalculate);
        QCOMPARE(p.errors, 1);
        const QJsonObject rm10 =
            CliJson({"permeability", "--core", "RM 10/I", "--basis", "iec", "--turns", "20", "--inductance", "2.6"});
        const QJsonObject frame = rm10.value(QStringLiteral("frame")).toObject();
        QStringList figures;
        for (const char* key : {"Ae", "Le", "Ve", "C1"}) figures << frame.value(QLatin1String(key)).toString();
        QCOMPARE(c.FrameValues(), figures);
        QCOMPARE(QStringList({c.Value(Form4::kUeValue), c.Value(Form4::kAlValue)}), QStringList({"", ""}));
        QCOMPARE(inductance->text(), QStringLiteral("2,6"));

        inductance->setText(QStringLiteral("2.6"));
        Click(c.name, ShapeCalculator::kCalculate);
        QCOMPARE(p.errors, 1);
        QCOMPARE(c.Value(Form4::kUeValue), QStringLiteral("2356.989"));
        c.window->close();
    }

    // The results never stand on another basis than the box shows: toggled
    // after a calculation it computes again, without a box, while the
    // fields hold what the results came from; once they do not, it empties
    // the results the basis moves. Choosing another size empties them all.
    // No box comes up.
    void theResultsFollowTheBasisBox() {
        Program p;
        Calculator c(p, T::PermeabilityAndAl, false, CoreShape::Rm2);
        auto* basis = Control<QCheckBox>(c.name, ShapeCalculator::kBasis);
        c.Choose(QStringLiteral("RM 8/I"));
        Control<QLineEdit>(c.name, Form4::kTurnsField)->setText(QStringLiteral("20"));
        auto* inductance = Control<QLineEdit>(c.name, Form4::kInductanceField);
        inductance->setText(QStringLiteral("1.3"));
        const auto shown = [&] { return c.FrameValues() << c.Value(Form4::kUeValue) << c.Value(Form4::kAlValue); };
        std::map<bool, QStringList> calculated;
        for (const bool iec : {false, true}) {
            if (basis->isChecked() != iec) basis->click();
            Click(c.name, ShapeCalculator::kCalculate);
            calculated[iec] = shown();
        }
        QVERIFY(calculated[false] != calculated[true]);
        basis->click();
        QCOMPARE(shown(), calculated[false]);
        basis->click();
        QCOMPARE(shown(), calculated[true]);
        QCOMPARE(p.errors, 0);

        inductance->setText(QStringLiteral("2.6"));
        basis->click();
        // AL = L/N² stands on no core: like any result after typing, it stays.
        QCOMPARE(shown(), QStringList({"", "", "", "", "", calculated[true][5]}));
        QVERIFY(!inductance->text().isEmpty());

        Click(c.name, ShapeCalculator::kCalculate);
        QVERIFY(!c.Value(Form4::kUeValue).isEmpty());
        c.box->setFocus();
        c.box->lineEdit()->selectAll();
        c.Choose(QStringLiteral("RM 10/I"));
        QCOMPARE(shown(), QStringList({"", "", "", "", "", ""}));
        QCOMPARE(p.errors, 0);
        c.window->close();
    }

    // Return in the list chooses the size typed and does not calculate; a
    // part that several sizes share chooses the first the popup offers, and
    // text that no size holds chooses none.
    void returnInTheListOnlyChooses() {
        Program p;
        Calculator c(p, T::EquivalentParameters, false, CoreShape::EcEtd);
        c.box->setFocus();
        QTest::keyClicks(c.box->lineEdit(), QStringLiteral("ETD 29/16/10"));
        QApplication::processEvents();
        QTest::keyClick(c.box, Qt::Key_Return);  // the list itself, its popup closed
        QCOMPARE(c.Field(1)->text(), QStringLiteral("29.8"));
        QCOMPARE(c.FrameValues(), QStringList({"", "", "", ""}));
        QCOMPARE(p.errors, 0);
        c.box->Blank();
        for (int k = 1; k <= 6; ++k) c.Field(k)->clear();
        c.Choose(QStringLiteral("ETD"));
        QCOMPARE(c.box->currentText(), QStringLiteral("ETD 19/14/8"));
        c.box->Blank();
        for (int k = 1; k <= 6; ++k) c.Field(k)->clear();
        c.Choose(QStringLiteral("XYZ"));
        QCOMPARE(c.Field(1)->text(), QString());
        QCOMPARE(p.errors, 0);
        c.window->close();
    }

    // Opened from a window whose shape has no construction of its own, with
    // a size chosen, the library's IEC figures are the size's, and it says
    // so; the maker's sheet of the size stands beside them.
    void theLibraryTakesTheSizesIecFigures() {
        Program p;
        Calculator c(p, T::PermeabilityAndAl, false, CoreShape::Rm2);
        c.Choose(QStringLiteral("RM 8/I"));
        Control<QLineEdit>(c.name, Form4::kTurnsField)->setText(QStringLiteral("20"));
        Control<QLineEdit>(c.name, Form4::kInductanceField)->setText(QStringLiteral("1.3"));
        Click(c.name, ShapeCalculator::kLibrary);
        const auto panel = [&](const char* id) { return Control<QLabel>("CoreLibrary", id)->text(); };
        const QString note = panel("FiguresNote");
        QVERIFY2(!note.contains(IecNote(IecStatus::NoMethod, FiguresOf::TypedFields)), qPrintable(note));
        QVERIFY2(note.contains(QStringLiteral("RM 8/I")), qPrintable(note));
        const QStringList iec = IecTexts(CliJson({"core", "RM 8/I"}));
        QCOMPARE(panel("IecAe"), iec.value(0));
        QCOMPARE(panel("OwnIec1"), QStringLiteral("1559.258"));
        // Beside them, the maker's own sheet of the size: the data-sheet basis.
        const QJsonObject sheet = CliJson(
            {"permeability", "--core", "RM 8/I", "--basis", "datasheet", "--turns", "20", "--inductance", "1.3"});
        const QJsonObject frame = sheet.value(QStringLiteral("frame")).toObject();
        QCOMPARE(QStringList({panel("SheetAe"), panel("SheetLe"), panel("SheetVe"), panel("SheetC1")}),
                 QStringList({frame.value("Ae").toString(), frame.value("Le").toString(), frame.value("Ve").toString(),
                              frame.value("C1").toString()}));
        QCOMPARE(panel("OwnSheet1"), sheet.value(QStringLiteral("results")).toObject().value("Ue").toString());
        Window("CoreLibrary")->close();
        Settle();
        Click(c.name, ShapeCalculator::kReturn);
        Settle();
    }

    // Opened from Form4, the library shows Ue on both bases and how far apart
    // they are, before the user switches; what Calculate shows on each basis.
    void theLibraryShowsTheOwnResultsOnBothBases() {
        Program p;
        Calculator c(p, T::PermeabilityAndAl, false, CoreShape::EeEf);
        c.Choose(QStringLiteral("E 42/21/15"));
        Control<QLineEdit>(c.name, Form4::kTurnsField)->setText(QStringLiteral("10"));
        Control<QLineEdit>(c.name, Form4::kInductanceField)->setText(QStringLiteral("2.5"));
        QStringList ue;
        for (const bool iec : {false, true}) {
            auto* basis = Control<QCheckBox>(c.name, ShapeCalculator::kBasis);
            if (basis->isChecked() != iec) basis->click();
            Click(c.name, ShapeCalculator::kCalculate);
            ue << c.Value(Form4::kUeValue);
        }
        QVERIFY(ue[0] != ue[1]);
        Click(c.name, ShapeCalculator::kLibrary);
        const auto panel = [&](const char* id) { return Control<QLabel>("CoreLibrary", id)->text(); };
        QCOMPARE(panel("OwnName1"), QStringLiteral("磁导率Ue(Permeability)："));
        QCOMPARE(QStringList({panel("OwnClassic1"), panel("OwnIec1")}), ue);
        QCOMPARE(panel("OwnDeviation1"),
                 QString::asprintf("%+.2f", (ue[0].toDouble() - ue[1].toDouble()) / ue[1].toDouble() * 100));
        Window("CoreLibrary")->close();
        Settle();
        QCOMPARE(VisibleWindows(), QStringList({c.name}));
        Click(c.name, ShapeCalculator::kReturn);
        Settle();
    }

    // From a calculator the library shows the figures of its fields as typed,
    // those of corecalc-cli for the same texts, and the table of the shape;
    // closing it brings the calculator back exactly as it was.
    // clang-format off
    void theLibraryFromACalculator_data() {
        QTest::addColumn<T>("type");
        QTest::addColumn<CoreShape>("shape");
        QTest::addColumn<QStringList>("typed");  // over the chosen size's texts, from field 1
        QTest::addColumn<QString>("note");       // of the figures panel, empty: none
        QTest::newRow("EE,EF, a size") << T::PermeabilityAndAl << CoreShape::EeEf << QStringList()
                                       << QStringLiteral("(the figures of the standard size E 4)");
        // The ETD construction is read against one ETD size so far: not
        // enough to confirm it.
        QTest::newRow("EC,ETD, edited")
            << T::EquivalentParameters << CoreShape::EcEtd << QStringList({"31"})
            << QStringLiteral("(the IEC figures of this shape are not confirmed by data sheets)");
        QTest::newRow("UF,UU: no IEC method")
            << T::CoreDensity << CoreShape::UfUu << QStringList()
            << QStringLiteral("IEC 60205未规定此系列(IEC 60205 defines no construction for this family)");
        QTest::newRow("UYF: no sizes, no IEC method")
            << T::EquivalentParameters << CoreShape::Uyf << QStringList({"20", "10", "5", "8", "4", "6"})
            << QStringLiteral("IEC 60205未规定此型号的计算(IEC 60205 gives no method for this shape)");
        QTest::newRow("O, not a number") << T::CoreLossVoltage << CoreShape::Ring << QStringList({"1,5"})
                                         << QStringLiteral("A 不是数字(A is not a number)");
    }
    // clang-format on
    void theLibraryFromACalculator() {
        QFETCH(T, type);
        QFETCH(CoreShape, shape);
        QFETCH(QStringList, typed);
        QFETCH(QString, note);
        Program p;
        Calculator c(p, type, false, shape);
        const int shown = static_cast<int>(CatalogueEntry(shape).FieldLetters().size());
        if (c.box->count() > 0) c.Choose(c.box->itemText(0));
        for (int i = 0; i < typed.size(); ++i) {
            c.Field(i + 1)->setFocus();
            c.Field(i + 1)->selectAll();
            QTest::keyClicks(c.Field(i + 1), typed[i]);
        }
        Click(c.name, ShapeCalculator::kCalculate);
        QStringList texts;
        for (int k = 1; k <= shown; ++k) texts << c.Field(k)->text();
        const QStringList before = c.State();
        const int errors = p.errors;

        Click(c.name, ShapeCalculator::kLibrary);
        QCOMPARE(VisibleWindows(), QStringList({"CoreLibrary"}));
        QWidget* library = Window(QStringLiteral("CoreLibrary"));
        const auto panel = [&](const char* id) { return Control<QLabel>("CoreLibrary", id)->text(); };
        QCOMPARE(panel("FieldShape"), EnglishName(shape));
        for (int k = 1; k <= shown; ++k)
            QVERIFY2(panel("FieldTexts").contains(texts[k - 1]), qPrintable(panel("FieldTexts")));

        QStringList arguments{QStringLiteral("shape"), EnglishName(shape), QStringLiteral("--")};
        arguments << texts;
        const QJsonObject cli = CliJson(arguments);
        const QStringList iec = IecTexts(cli);
        QStringList panel_iec;
        for (const char* id : {"IecAe", "IecLe", "IecVe", "IecC1", "IecAmin"}) {
            panel_iec << panel(id);
            QVERIFY(Control<QLabel>("CoreLibrary", id)->textInteractionFlags() & Qt::TextSelectableByMouse);
        }
        QCOMPARE(panel_iec, iec.isEmpty() ? QStringList({"", "", "", "", ""}) : iec);
        if (!cli.isEmpty() && cli.value(QStringLiteral("classic")).isObject()) {
            QCOMPARE(QStringList({panel("ClassicAe"), panel("ClassicLe"), panel("ClassicVe"), panel("ClassicC1")}),
                     ClassicTexts(cli));
            // What the calculator showed for the same texts.
            QCOMPARE(ClassicTexts(cli), c.FrameValues());
        }
        auto* note_line = Control<QLabel>("CoreLibrary", "FiguresNote");
        QCOMPARE(note_line->isVisibleTo(library), !note.isEmpty());
        if (!note.isEmpty()) QVERIFY2(note_line->text().contains(note), qPrintable(note_line->text()));

        // The table below lists the sizes of the shape.
        auto* table = Control<QTableView>("CoreLibrary", "Cores");
        QCOMPARE(table->model()->rowCount(), c.box->count());
        for (int r = 0; r < table->model()->rowCount(); ++r)
            QCOMPARE(table->model()->index(r, 0).data(kShapeRole).toInt(), static_cast<int>(shape));

        // Escape closes it; the calculator is back as it was, the only one.
        library->activateWindow();
        QTest::keyClick(table, Qt::Key_Escape);
        Settle();
        QCOMPARE(VisibleWindows(), QStringList({c.name}));
        QCOMPARE(c.State(), before);
        QCOMPARE(p.errors, errors);
        int calculators = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) calculators += qobject_cast<ShapeCalculator*>(w) != nullptr;
        QCOMPARE(calculators, 1);
        Click(c.name, ShapeCalculator::kCalculate);
        QCOMPARE(c.State(), before);

        Click(c.name, ShapeCalculator::kReturn);
        Settle();
        QCOMPARE(VisibleWindows(), QStringList({"Form1"}));
    }
};

CORECALC_TEST_MAIN(StandardCoresWindowsTest)
#include "standard_cores_windows_test.moc"
