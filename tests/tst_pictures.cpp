#include "picturecolours.h"
#include "storedbitmap.h"
#include "visiblepictures.h"
#include "windowplaces.h"

#include <QFileInfo>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QTest>

#include <optional>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// The largest closed inner space of a letter: the bowl of "р" in this serif face at 16 pixels.
constexpr int LargestInnerSpace = 22;

// A line of text by its ink: its first column, its top and bottom rows, and how many word spaces
// part its words.
struct TextLine {
    int left;
    int top;
    int bottom;
    int spaces;
};

// An answer label: a line of text whose ink stays left of column `right`.
struct AnswerLabel {
    TextLine ink;
    int right;
    QRect box() const { return area(ink.left, right, ink.top, ink.bottom); }
};

// The ink that the 17 x 17 square of an option button over the picture covers: how many pixels,
// and where they lie. Every other option button covers none.
struct CoveredInk {
    QString option;
    int pixels;
    QRect ink;
};

struct ExpectedPicture {
    QString window;
    QString box;
    int width;
    int height;
    int fileSize;
    int padding; // zero bytes after each row
    QRgb background;
    QList<QRgb> colours; // every colour the picture may hold
    QRect text;          // null where the picture holds no text
    QList<TextLine> lines; // of the text, from the top
    QList<AnswerLabel> answers;
    QList<CoveredInk> coveredInk;
    // Regions may hold black lines and lettering of the figure, which the text checks then pass
    // over.
    QList<QRect> figures;
    // Set only where the last column differs from the background; otherwise the background is
    // expected there too.
    std::optional<QRgb> lastColumn = {};

    // The bitmap among the program's resources, as its window's box shows it.
    const VisiblePicture &visible() const
    {
        for (const VisiblePicture &picture : VisiblePictures) {
            if (picture.window == window && picture.box == box)
                return picture;
        }
        qFatal("no picture in %s %s", qPrintable(window), qPrintable(box));
    }
    QString path() const { return visible().picture; }
};

// The text lines and the answer labels by their ink, measured once from the pictures as drawn:
// the letters of a line may change, its first column and its top and bottom rows may not.
const QList<ExpectedPicture> Pictures {
    { u"Form1"_s, u"Picture1"_s, 622, 192, 358710, 2, Grey,
      { Grey, Black, FigureInk, Grid, GraphLine },
      area(10, 436, 10, 79),
      { { 10, 10, 23, 6 }, { 10, 28, 41, 7 }, { 10, 47, 60, 7 }, { 10, 66, 79, 1 } },
      { { { 82, 84, 94, 0 }, 131 }, { { 133, 84, 94, 0 }, 174 }, { { 176, 84, 94, 0 }, 436 } },
      // Option3 reaches one column into the digit 3 and covers that column's ends.
      { { u"Option3"_s, 4, area(176, 176, 84, 94) } },
      // The graph with its time-axis label, whose end lies beyond the box's column 600; the caption.
      { area(454, 611, 18, 165), area(510, 539, 172, 182) } },
    { u"Form2"_s, u"Picture1"_s, 464, 84, 116982, 0, Grey,
      { Grey, Black },
      area(6, 452, 9, 22),
      { { 6, 9, 22, 11 } },
      { { { 121, 27, 40, 4 }, 337 }, { { 121, 46, 59, 4 }, 371 }, { { 121, 64, 77, 1 }, 234 } },
      {},
      {} },
    { u"Form3"_s, u"Picture1"_s, 574, 107, 184522, 2, BlueGrey,
      { BlueGrey, Black, Grey, FigureInk },
      area(5, 473, 5, 55),
      { { 5, 5, 18, 8 }, { 5, 23, 36, 8 }, { 5, 42, 55, 6 } },
      { { { 77, 60, 70, 0 }, 216 }, { { 218, 60, 70, 0 }, 358 }, { { 360, 60, 70, 0 }, 473 } },
      {},
      { area(501, 509, 8, 77), area(531, 564, 8, 38), area(524, 556, 47, 77),
        area(523, 550, 86, 97) } },
    { u"Form4"_s, u"Picture1"_s, 470, 79, 111602, 2, Grey,
      { Grey, Black },
      area(4, 459, 4, 54),
      { { 4, 4, 17, 6 }, { 4, 22, 35, 8 }, { 4, 41, 54, 9 } },
      { { { 75, 59, 69, 0 }, 215 }, { { 217, 59, 69, 0 }, 358 }, { { 360, 59, 69, 0 }, 459 } },
      {},
      {} },
    { u"Form5"_s, u"Picture1"_s, 468, 43, 60426, 0, Grey,
      { Grey, Black },
      area(5, 459, 4, 19),
      { { 5, 6, 19, 10 } },
      { { { 76, 24, 34, 1 }, 173 }, { { 175, 24, 34, 1 }, 262 }, { { 264, 24, 34, 1 }, 459 } },
      {},
      {} },
    { u"Form6"_s, u"Picture1"_s, 703, 175, 369654, 3, BlueGrey,
      { BlueGrey, Black, Grey, FigureInk, Grid, GraphLine, White },
      area(4, 523, 16, 66),
      { { 4, 16, 29, 10 }, { 4, 34, 47, 9 }, { 4, 53, 66, 9 } },
      { { { 80, 71, 81, 0 }, 219 }, { { 221, 71, 81, 0 }, 357 }, { { 359, 71, 81, 0 }, 523 } },
      {},
      { area(536, 693, 5, 152), area(597, 624, 158, 169) },
      White },
    { u"Form7"_s, u"Picture1"_s, 499, 59, 88554, 3, Grey,
      { Grey, Black },
      area(5, 491, 5, 36),
      { { 5, 5, 18, 9 }, { 5, 23, 36, 8 } },
      { { { 76, 42, 52, 1 }, 216 }, { { 218, 42, 52, 1 }, 311 }, { { 313, 42, 52, 1 }, 491 } },
      {},
      {} },
    { u"Form8"_s, u"Picture1"_s, 579, 93, 161874, 3, Grey,
      { Grey, Black },
      area(3, 570, 4, 72),
      { { 3, 4, 17, 10 }, { 3, 22, 35, 10 }, { 3, 40, 53, 8 }, { 3, 59, 72, 6 } },
      { { { 79, 77, 87, 0 }, 214 }, { { 216, 77, 87, 0 }, 356 }, { { 358, 77, 87, 0 }, 570 } },
      // Option2's top row covers the foot of a descender of the last text line.
      { { u"Option2"_s, 3, area(192, 208, 72, 72) } },
      {} },
    { u"Form8"_s, u"Picture2"_s, 266, 127, 101654, 2, BlueGrey,
      { BlueGrey, Black },
      {},
      {},
      {},
      {},
      { area(72, 154, 7, 39), area(9, 91, 53, 87), area(97, 168, 53, 87), area(184, 257, 53, 87),
        area(9, 257, 91, 100), area(109, 139, 109, 120) } },
    { u"Form9"_s, u"Picture1"_s, 550, 143, 236290, 2, BlueGrey,
      { BlueGrey, Black, Grey },
      area(4, 541, 7, 57),
      { { 4, 7, 20, 10 }, { 4, 25, 38, 8 }, { 4, 44, 57, 6 } },
      // The digit 1 stands one row lower than 2 and 3.
      { { { 76, 62, 72, 0 }, 143 }, { { 145, 61, 71, 0 }, 209 }, { { 211, 61, 71, 0 }, 541 } },
      {},
      { area(345, 402, 49, 113), area(449, 505, 47, 113), area(418, 449, 121, 131) } },
    { u"Form10"_s, u"Picture1"_s, 358, 62, 66766, 2, Grey,
      { Grey, Black },
      area(3, 341, 2, 35),
      { { 3, 4, 17, 7 }, { 3, 22, 35, 7 } },
      { { { 74, 41, 51, 1 }, 171 }, { { 173, 41, 51, 1 }, 261 }, { { 263, 41, 51, 1 }, 341 } },
      {},
      {} },
};

void addPictureRows()
{
    QTest::addColumn<int>("picture");
    for (qsizetype i = 0; i < Pictures.size(); ++i)
        QTest::newRow(qPrintable(QFileInfo(Pictures[i].path()).baseName())) << int(i);
}

// The edges of a region belong to it. A picture without figures gives false for every point.
bool inFigure(const ExpectedPicture &expected, QPoint point)
{
    for (const QRect &figure : expected.figures) {
        if (figure.contains(point))
            return true;
    }
    return false;
}

// The first column and the top and bottom rows of the black ink in the region, the figures left
// out; -1 where there is none.
TextLine textInk(const StoredBitmap &bitmap, const ExpectedPicture &expected, const QRect &region)
{
    TextLine ink { -1, -1, -1, 0 };
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (bitmap.pixel(x, y) != Black || inFigure(expected, {x, y}))
                continue;
            ink.left = ink.left < 0 ? x : std::min(ink.left, x);
            ink.top = ink.top < 0 ? y : ink.top;
            ink.bottom = y;
        }
    }
    return ink;
}

// Where a line's ink lies if not where it should, seen from one column left of its first column
// to column `right` and from one row above it to one row below: empty where it lies right.
QString misplaced(const StoredBitmap &bitmap, const ExpectedPicture &expected, const TextLine &line, int right)
{
    const TextLine ink = textInk(bitmap, expected, area(line.left - 1, right, line.top - 1, line.bottom + 1));
    if (ink.left == line.left && ink.top == line.top && ink.bottom == line.bottom)
        return {};
    return u"the line of column %1, rows %2 to %3 has its ink from column %4, rows %5 to %6"_s.arg(line.left)
        .arg(line.top).arg(line.bottom).arg(ink.left).arg(ink.top).arg(ink.bottom);
}

} // namespace

class PicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void header_data() { addPictureRows(); }
    void header();
    void colours_data() { addPictureRows(); }
    void colours();
    void edges_data() { addPictureRows(); }
    void edges();
    void inkInItsRegions_data() { addPictureRows(); }
    void inkInItsRegions();
    void figuresInTheirRegions_data() { addPictureRows(); }
    void figuresInTheirRegions();
    void textLines_data() { addPictureRows(); }
    void textLines();
    void answerLabels_data() { addPictureRows(); }
    void answerLabels();
    void wordSpaces_data() { addPictureRows(); }
    void wordSpaces();
    void optionSquares_data() { addPictureRows(); }
    void optionSquares();
    void innerSpaces_data();
    void innerSpaces();
};

void PicturesTest::header()
{
    QFETCH(int, picture);
    const ExpectedPicture &expected = Pictures[picture];
    const StoredBitmap bitmap(expected.path());
    QVERIFY2(bitmap.isValid(), qPrintable(expected.path()));

    const int stride = expected.width * 3 + expected.padding;
    QCOMPARE(bitmap.bytes.size(), expected.fileSize);
    QCOMPARE(bitmap.bytes.left(2), QByteArray("BM"));
    QCOMPARE(bitmap.u32(2), quint32(expected.fileSize));
    QCOMPARE(bitmap.u16(6), quint16(0));
    QCOMPARE(bitmap.u16(8), quint16(0));
    QCOMPARE(bitmap.u32(10), quint32(54));
    QCOMPARE(bitmap.u32(14), quint32(40));
    QCOMPARE(bitmap.i32(18), expected.width);
    QCOMPARE(bitmap.i32(22), expected.height);
    QCOMPARE(bitmap.u16(26), quint16(1));
    QCOMPARE(bitmap.u16(28), quint16(24));
    QCOMPARE(bitmap.u32(30), quint32(0));
    QCOMPARE(bitmap.u32(34), quint32(stride * expected.height));
    QCOMPARE(bitmap.i32(38), 0);
    QCOMPARE(bitmap.i32(42), 0);
    QCOMPARE(bitmap.u32(46), quint32(0));
    QCOMPARE(bitmap.u32(50), quint32(0));
    for (int row = 0; row < expected.height; ++row) {
        const int rowEnd = 54 + (row + 1) * stride;
        for (int pad = rowEnd - expected.padding; pad < rowEnd; ++pad)
            QCOMPARE(bitmap.bytes.at(pad), '\0');
    }
}

void PicturesTest::colours()
{
    QFETCH(int, picture);
    const ExpectedPicture &expected = Pictures[picture];
    const StoredBitmap bitmap(expected.path());
    QVERIFY(bitmap.isValid());
    QSet<QRgb> used;
    for (int y = 0; y < expected.height; ++y) {
        for (int x = 0; x < expected.width; ++x)
            used.insert(bitmap.pixel(x, y));
    }
    for (const QRgb colour : std::as_const(used))
        QVERIFY2(expected.colours.contains(colour), qPrintable(u"#%1"_s.arg(colour & 0xffffff, 6, 16, QLatin1Char('0'))));
    for (const QRgb colour : expected.colours)
        QVERIFY2(used.contains(colour), qPrintable(u"no #%1"_s.arg(colour & 0xffffff, 6, 16, QLatin1Char('0'))));
}

// The colours that only figures use stay inside the figures' regions, and every region holds
// some of the figure.
void PicturesTest::figuresInTheirRegions()
{
    QFETCH(int, picture);
    const ExpectedPicture &expected = Pictures[picture];
    const StoredBitmap bitmap(expected.path());
    QVERIFY(bitmap.isValid());
    for (int y = 0; y < expected.height; ++y) {
        for (int x = 0; x < expected.width; ++x) {
            const QRgb pixel = bitmap.pixel(x, y);
            if (pixel == FigureInk || pixel == Grid || pixel == GraphLine)
                QVERIFY2(inFigure(expected, {x, y}), qPrintable(u"figure at %1, %2"_s.arg(x).arg(y)));
        }
    }
    for (const QRect &figure : expected.figures) {
        bool drawn = false;
        for (int y = figure.top(); y <= figure.bottom() && !drawn; ++y) {
            for (int x = figure.left(); x <= figure.right() && !drawn; ++x)
                drawn = bitmap.pixel(x, y) != expected.background;
        }
        QVERIFY2(drawn, qPrintable(u"empty region at %1, %2"_s.arg(figure.left()).arg(figure.top())));
    }
}

void PicturesTest::edges()
{
    QFETCH(int, picture);
    const ExpectedPicture &expected = Pictures[picture];
    const StoredBitmap bitmap(expected.path());
    QVERIFY(bitmap.isValid());
    const int last = expected.width - 1;
    const QRgb lastColumn = expected.lastColumn.value_or(expected.background);
    for (int x = 0; x < expected.width; ++x) {
        const QRgb ground = x == last ? lastColumn : expected.background;
        QCOMPARE(bitmap.pixel(x, 0), ground);
        QCOMPARE(bitmap.pixel(x, expected.height - 1), ground);
    }
    for (int y = 0; y < expected.height; ++y) {
        QCOMPARE(bitmap.pixel(0, y), expected.background);
        QCOMPARE(bitmap.pixel(last, y), lastColumn);
    }
}

// Black outside the figures is text: the question inside its box, each answer inside its own.
void PicturesTest::inkInItsRegions()
{
    QFETCH(int, picture);
    const ExpectedPicture &expected = Pictures[picture];
    const StoredBitmap bitmap(expected.path());
    QVERIFY(bitmap.isValid());
    bool textInk = false;
    for (int y = 0; y < expected.height; ++y) {
        for (int x = 0; x < expected.width; ++x) {
            const QPoint point(x, y);
            if (bitmap.pixel(x, y) != Black || inFigure(expected, point))
                continue;
            bool placed = expected.text.contains(point);
            textInk = textInk || placed;
            for (const AnswerLabel &label : expected.answers)
                placed = placed || label.box().contains(point);
            QVERIFY2(placed, qPrintable(u"ink at %1, %2"_s.arg(x).arg(y)));
        }
    }
    QCOMPARE(textInk, !expected.text.isNull());
}

// Each line of the question text stands at its own rows from its own first column, so a line
// moved by a pixel, the middle ones too, shows.
void PicturesTest::textLines()
{
    QFETCH(int, picture);
    const ExpectedPicture &expected = Pictures[picture];
    const StoredBitmap bitmap(expected.path());
    QVERIFY(bitmap.isValid());
    QCOMPARE(expected.lines.isEmpty(), expected.text.isNull());
    for (const TextLine &line : expected.lines) {
        const QString mismatch = misplaced(bitmap, expected, line, expected.text.right());
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }
}

// Each answer label likewise, and nothing just left of it in its rows: the label begins there.
void PicturesTest::answerLabels()
{
    QFETCH(int, picture);
    const ExpectedPicture &expected = Pictures[picture];
    const StoredBitmap bitmap(expected.path());
    QVERIFY(bitmap.isValid());
    for (const AnswerLabel &label : expected.answers) {
        const QString mismatch = misplaced(bitmap, expected, label.ink, label.right);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }
}

// Letters of one word stand at most 3 columns apart (the "0,5" of question 10 keeps its 3 after
// the comma); every word space leaves 4 background columns or more between the words' ink.
void PicturesTest::wordSpaces()
{
    QFETCH(int, picture);
    const ExpectedPicture &expected = Pictures[picture];
    const StoredBitmap bitmap(expected.path());
    QVERIFY(bitmap.isValid());
    QList<std::pair<TextLine, int>> lines; // each with the column its ink stays left of
    for (const TextLine &line : expected.lines)
        lines.append({line, expected.text.right()});
    for (const AnswerLabel &label : expected.answers)
        lines.append({label.ink, label.right});
    for (const auto &[line, right] : lines) {
        int gaps = 0;
        int lastInk = -1;
        for (int x = line.left; x <= right; ++x) {
            if (textInk(bitmap, expected, area(x, x, line.top, line.bottom)).left < 0)
                continue;
            gaps += lastInk >= 0 && x - lastInk - 1 >= 4;
            lastInk = x;
        }
        QVERIFY2(gaps == line.spaces, qPrintable(u"the line of column %1, row %2: %3 gaps of 4 or more, not %4"_s
                                                     .arg(line.left).arg(line.top).arg(gaps).arg(line.spaces)));
    }
}

// The option buttons stand over Picture1, each at its place in the window less the box's place.
void PicturesTest::optionSquares()
{
    QFETCH(int, picture);
    const ExpectedPicture &expected = Pictures[picture];
    const StoredBitmap bitmap(expected.path());
    QVERIFY(bitmap.isValid());
    const VisiblePicture &visible = expected.visible();
    const QStringList options = expected.box == u"Picture1" ? QStringList { u"Option1"_s, u"Option2"_s, u"Option3"_s }
                                                             : QStringList {};
    int coveredFound = 0;
    for (const QString &name : options) {
        const QRect place = windowPlaces(expected.window).control(name).rect;
        QVERIFY2(QRect(visible.boxAt, visible.boxSize).contains(place), qPrintable(name));
        CoveredInk option { name, 0, {} };
        for (const CoveredInk &covered : expected.coveredInk) {
            if (covered.option == name) {
                option = covered;
                ++coveredFound;
            }
        }
        int ink = 0;
        const QRect square = place.translated(-visible.boxAt);
        for (int y = square.top(); y <= square.bottom(); ++y) {
            for (int x = square.left(); x <= square.right(); ++x) {
                if (bitmap.pixel(x, y) == expected.background)
                    continue;
                ++ink;
                QCOMPARE(bitmap.pixel(x, y), Black);
                QVERIFY2(option.ink.contains(QPoint(x, y)), qPrintable(u"%1, %2"_s.arg(x).arg(y)));
            }
        }
        QCOMPARE(ink, option.pixels);
    }
    QCOMPARE(coveredFound, expected.coveredInk.size());
}

// On the pictures with a #E0DFE3 ground the spaces that the letters of the question close in
// keep the grey of #DDDDDD; every other space, the figures' too, has the ground colour.
void PicturesTest::innerSpaces_data()
{
    QTest::addColumn<int>("picture");
    for (qsizetype i = 0; i < Pictures.size(); ++i) {
        if (Pictures[i].background == BlueGrey && !Pictures[i].text.isNull())
            QTest::newRow(qPrintable(QFileInfo(Pictures[i].path()).baseName())) << int(i);
    }
}

void PicturesTest::innerSpaces()
{
    QFETCH(int, picture);
    const ExpectedPicture &expected = Pictures[picture];
    const StoredBitmap bitmap(expected.path());
    QVERIFY(bitmap.isValid());
    const int width = expected.width;
    const int height = expected.height;
    std::vector<bool> seen(std::size_t(width) * height, false);
    int closed = 0;
    for (int y0 = 0; y0 < height; ++y0) {
        for (int x0 = 0; x0 < width; ++x0) {
            if (seen[std::size_t(y0) * width + x0] || bitmap.pixel(x0, y0) == Black)
                continue;
            // One space: the blank pixels reached from here stepping left, right, up or down.
            QList<QPoint> space { { x0, y0 } };
            seen[std::size_t(y0) * width + x0] = true;
            for (qsizetype i = 0; i < space.size(); ++i) {
                const QPoint point = space[i];
                for (const QPoint step : { QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1) }) {
                    const QPoint next = point + step;
                    if (next.x() < 0 || next.y() < 0 || next.x() >= width || next.y() >= height)
                        continue;
                    const std::size_t index = std::size_t(next.y()) * width + next.x();
                    if (seen[index] || bitmap.pixel(next.x(), next.y()) == Black)
                        continue;
                    seen[index] = true;
                    space.append(next);
                }
            }
            bool inText = true;
            int grey = 0;
            for (const QPoint point : std::as_const(space)) {
                inText = inText && expected.text.contains(point) && !inFigure(expected, point);
                grey += bitmap.pixel(point.x(), point.y()) == Grey;
            }
            const QString where = u"space at %1, %2"_s.arg(x0).arg(y0);
            if (inText) {
                ++closed;
                QVERIFY2(grey == space.size(), qPrintable(where));
                QVERIFY2(space.size() <= LargestInnerSpace, qPrintable(where));
            } else {
                QVERIFY2(grey == 0, qPrintable(where));
            }
        }
    }
    QVERIFY(closed > 0);
}

// Runs under a QCoreApplication, without a display, so nothing called from these tests may create
// a widget or a pixmap.
QTEST_GUILESS_MAIN(PicturesTest)
#include "tst_pictures.moc"
