// The shape drawings in image/ (the tests run in the source folder): each
// catalogue entry has its JPEG, of the size that fills the picture box, and
// the folder's letter table names exactly the letters of the shape's fields.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "windows/base/pictures.hpp"
#include "windows/base/utf8_text.hpp"
#include "shapes/catalogue.hpp"
#include "tests/windows/test_main.hpp"

using namespace corecalc;

namespace {

// The first column of the table under the heading that names the picture.
QStringList LettersInTable(const QString& readme, const QString& picture) {
    const QStringList lines = readme.split(QLatin1Char('\n'));
    qsizetype i = 0;
    while (i < lines.size() && !(lines[i].startsWith(QLatin1String("## ")) &&
                                 lines[i].endsWith(QLatin1Char('`') + picture + QLatin1Char('`')))) {
        ++i;
    }
    QStringList letters;
    for (++i; i < lines.size() && !lines[i].startsWith(QLatin1String("## ")); ++i) {
        if (!lines[i].startsWith(QLatin1String("| "))) continue;
        const QString cell = lines[i].section(QLatin1Char('|'), 1, 1).trimmed();
        if (cell != QLatin1String("Letter")) letters << cell;
    }
    return letters;
}

}  // namespace

class ShapePicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QFile file(QStringLiteral("image/README.md"));
        QVERIFY2(file.open(QIODevice::ReadOnly), "image/README.md is missing");
        readme_ = QString::fromUtf8(file.readAll());
    }

    // A drawing that is missing or is no picture leaves the box empty and
    // says so in one line; a good one says nothing.
    void aDrawingThatCannotBeShownSaysWhy() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("image")));
        QFile bad(dir.filePath(QStringLiteral("image/bad.jpg")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not a picture");
        bad.close();
        QFile::copy(QDir::current().filePath(QStringLiteral("image/ee.jpg")),
                    dir.filePath(QStringLiteral("image/ee.jpg")));
        const QString source = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^corecalc: the drawing .*bad\\.jpg cannot be read")));
        const bool bad_empty = LoadPicture(QStringLiteral("bad.jpg")).isNull();
        QTest::ignoreMessage(QtWarningMsg, "corecalc: the drawing image/none.jpg is missing");
        const bool none_empty = LoadPicture(QStringLiteral("none.jpg")).isNull();
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        const QSize good = LoadPicture(QStringLiteral("ee.jpg")).size();
        QDir::setCurrent(source);
        QVERIFY(bad_empty);
        QVERIFY(none_empty);
        QCOMPARE(good, QSize(320, 210));
    }

    void everyShapeHasItsDrawing_data() { ShapeRows(); }
    void everyShapeHasItsDrawing() {
        QFETCH(int, shape);
        const ShapeEntry& entry = CatalogueEntry(static_cast<CoreShape>(shape));
        QImageReader reader(QDir::current().filePath(QStringLiteral("image/") + Utf8Text(entry.picture)));
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage image = reader.read().convertToFormat(QImage::Format_Grayscale8);
        QCOMPARE(image.size(), QSize(320, 210));

        // A drawing on white: mostly white paper, and enough dark ink for
        // outlines and letters.
        int white = 0, ink = 0;
        for (int y = 0; y < image.height(); ++y) {
            const uchar* row = image.constScanLine(y);
            for (int x = 0; x < image.width(); ++x) {
                white += row[x] > 224 ? 1 : 0;
                ink += row[x] < 96 ? 1 : 0;
            }
        }
        QVERIFY2(white > image.width() * image.height() * 3 / 4, "not on white");
        QVERIFY2(ink > 1500, "too little ink for a drawing");
        QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 255));
    }

    void letterTableNamesTheShapesLetters_data() { ShapeRows(); }
    void letterTableNamesTheShapesLetters() {
        QFETCH(int, shape);
        const ShapeEntry& entry = CatalogueEntry(static_cast<CoreShape>(shape));
        QStringList expected;
        for (std::string_view letter : entry.FieldLetters()) expected << Utf8Text(letter);
        QCOMPARE(LettersInTable(readme_, Utf8Text(entry.picture)), expected);
    }

private:
    static void ShapeRows() {
        QTest::addColumn<int>("shape");
        for (const ShapeEntry& entry : Catalogue()) {
            QTest::newRow(entry.picture.data()) << static_cast<int>(entry.shape);
        }
    }

    QString readme_;
};

CORECALC_TEST_MAIN(ShapePicturesTest)
#include "shape_pictures_test.moc"
