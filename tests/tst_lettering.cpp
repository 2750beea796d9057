#include "picturecolours.h"
#include "storedbitmap.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The lettering of the pictures as a student reads it at 1x, measured in the bitmaps as the
// program holds them: the letters that the face at these sizes runs together stand apart, the
// glyphs that its hinting turns into other letters keep the strokes of their own. (The word
// spaces are held by the picture test's table of text lines.)

namespace {

StoredBitmap picture(const QString &name)
{
    return StoredBitmap(u":/pictures/%1.bmp"_s.arg(name));
}

bool inked(const StoredBitmap &bitmap, int x, int y, QRgb ink)
{
    return x >= 0 && y >= 0 && x < bitmap.width() && y < bitmap.height() && bitmap.pixel(x, y) == ink;
}

// The box of the ink of one colour that a step to any of the eight neighbours reaches from
// `seed`, anywhere in the picture.
QRect componentBox(const StoredBitmap &bitmap, QPoint seed, QRgb ink)
{
    QList<QPoint> reached { seed };
    QRect box(seed, QSize(1, 1));
    for (qsizetype i = 0; i < reached.size(); ++i) {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const QPoint next = reached[i] + QPoint(dx, dy);
                if (inked(bitmap, next.x(), next.y(), ink) && !reached.contains(next)) {
                    reached.append(next);
                    box |= QRect(next, QSize(1, 1));
                }
            }
        }
    }
    return box;
}

// The separate runs of ink along a row of the box.
int runsInRow(const StoredBitmap &bitmap, const QRect &box, int y, QRgb ink)
{
    int runs = 0;
    for (int x = box.left(); x <= box.right(); ++x)
        runs += inked(bitmap, x, y, ink) && !inked(bitmap, x - 1, y, ink);
    return runs;
}

bool inkInRow(const StoredBitmap &bitmap, int left, int right, int y, QRgb ink)
{
    for (int x = left; x <= right; ++x) {
        if (inked(bitmap, x, y, ink))
            return true;
    }
    return false;
}

// The numbers of figure 5(b), top to bottom: 3, 2 and 1, each at the right end of its line.
const QList<QRect> Figure5Numbers { area(489, 493, 63, 70), area(489, 493, 76, 83), area(489, 493, 85, 92) };

} // namespace

class LetteringTest : public QObject
{
    Q_OBJECT

private slots:
    void lettersApart_data();
    void lettersApart();
    void figure5NumbersRowsApart();
    void captionDiagonal_data();
    void captionDiagonal();
    void axisV_data();
    void axisV();
    void subFigureB_data();
    void subFigureB();
};

void LetteringTest::lettersApart_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QRect>("letter");
    QTest::addColumn<QRgb>("ink");
    QTest::newRow("form2-k") << u"form2"_s << area(249, 256, 12, 19) << Black;
    QTest::newRow("form2-g") << u"form2"_s << area(258, 262, 12, 19) << Black;
    QTest::newRow("form5-answer1-k") << u"form5"_s << area(95, 102, 27, 34) << Black;
    QTest::newRow("form5-answer1-g") << u"form5"_s << area(104, 108, 27, 34) << Black;
    QTest::newRow("form5-answer2-k") << u"form5"_s << area(194, 201, 27, 34) << Black;
    QTest::newRow("form5-answer2-g") << u"form5"_s << area(203, 207, 27, 34) << Black;
    QTest::newRow("form5-answer3-k") << u"form5"_s << area(284, 291, 27, 34) << Black;
    QTest::newRow("form5-answer3-g") << u"form5"_s << area(293, 297, 27, 34) << Black;
    QTest::newRow("form2-answer1-m") << u"form2"_s << area(312, 321, 30, 37) << Black;
    QTest::newRow("form2-answer1-slash") << u"form2"_s << area(323, 326, 27, 37) << Black;
    QTest::newRow("form2-answer2-m") << u"form2"_s << area(338, 347, 49, 56) << Black;
    QTest::newRow("form2-answer2-slash") << u"form2"_s << area(349, 352, 46, 56) << Black;
    QTest::newRow("form4-line2-m") << u"form4"_s << area(379, 388, 25, 32) << Black;
    QTest::newRow("form4-line2-slash") << u"form4"_s << area(390, 393, 22, 32) << Black;
    QTest::newRow("form4-line3-m") << u"form4"_s << area(178, 187, 44, 51) << Black;
    QTest::newRow("form4-line3-slash") << u"form4"_s << area(189, 192, 41, 51) << Black;
    QTest::newRow("form5-m") << u"form5"_s << area(424, 433, 9, 16) << Black;
    QTest::newRow("form5-slash") << u"form5"_s << area(435, 438, 6, 16) << Black;
    QTest::newRow("form10-line1-m") << u"form10"_s << area(272, 281, 7, 14) << Black;
    QTest::newRow("form10-line1-slash") << u"form10"_s << area(283, 286, 4, 14) << Black;
    QTest::newRow("form10-line2-m") << u"form10"_s << area(302, 311, 25, 32) << Black;
    QTest::newRow("form10-line2-slash") << u"form10"_s << area(313, 316, 22, 32) << Black;
    QTest::newRow("figure1-m") << u"form1"_s << area(484, 490, 21, 26) << FigureInk;
    QTest::newRow("figure1-slash") << u"form1"_s << area(492, 495, 18, 26) << FigureInk;
    QTest::newRow("figure3-m") << u"form6"_s << area(566, 572, 8, 13) << FigureInk;
    QTest::newRow("figure3-slash") << u"form6"_s << area(574, 577, 5, 13) << FigureInk;
    QTest::newRow("figure5-3") << u"form9"_s << Figure5Numbers[0] << Black;
    QTest::newRow("figure5-2") << u"form9"_s << Figure5Numbers[1] << Black;
    QTest::newRow("figure5-1") << u"form9"_s << Figure5Numbers[2] << Black;
}

// "кг" and "м/" in the texts and the axis labels, and the numbers of figure 5(b): the ink of each
// letter or number is one piece, and a background pixel parts it from everything around it.
void LetteringTest::lettersApart()
{
    QFETCH(QString, picture);
    QFETCH(QRect, letter);
    QFETCH(QRgb, ink);
    const StoredBitmap bitmap = ::picture(picture);
    QVERIFY(bitmap.isValid());
    int seedRow = letter.top();
    while (seedRow <= letter.bottom() && !inked(bitmap, letter.left(), seedRow, ink))
        ++seedRow;
    QVERIFY2(seedRow <= letter.bottom(), "no ink in the letter's first column");
    QCOMPARE(componentBox(bitmap, {letter.left(), seedRow}, ink), letter);
}

// 3, 2 and 1 of figure 5(b) stand in one column with background rows between them.
void LetteringTest::figure5NumbersRowsApart()
{
    const StoredBitmap bitmap = picture(u"form9"_s);
    QVERIFY(bitmap.isValid());
    for (qsizetype i = 1; i < Figure5Numbers.size(); ++i) {
        const QRect above = Figure5Numbers[i - 1];
        const QRect below = Figure5Numbers[i];
        QVERIFY(below.top() - above.bottom() >= 2);
        for (int y = above.bottom() + 1; y < below.top(); ++y)
            QVERIFY2(!inkInRow(bitmap, above.left(), above.right(), y, Black), qPrintable(u"ink in row %1"_s.arg(y)));
    }
}

void LetteringTest::captionDiagonal_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QRect>("letter");
    QTest::addColumn<QRgb>("ink");
    QTest::newRow("figure1") << u"form1"_s << area(518, 525, 177, 182) << FigureInk;
    QTest::newRow("figure2") << u"form3"_s << area(530, 537, 92, 97) << FigureInk;
    QTest::newRow("figure3") << u"form6"_s << area(604, 611, 164, 169) << FigureInk;
    QTest::newRow("figure4") << u"form8-picture2"_s << area(118, 125, 115, 120) << Black;
    QTest::newRow("figure5") << u"form9"_s << area(427, 434, 126, 131) << Black;
}

// The "и" of "Рис.": between its two stems the diagonal crosses at least four rows, where the
// bar of an "н" lies in one or two.
void LetteringTest::captionDiagonal()
{
    QFETCH(QString, picture);
    QFETCH(QRect, letter);
    QFETCH(QRgb, ink);
    const StoredBitmap bitmap = ::picture(picture);
    QVERIFY(bitmap.isValid());
    // The stems: the columns inked in every row between the serifs.
    const int top = letter.top() + 1;
    const int bottom = letter.bottom() - 1;
    QList<int> stems;
    for (int x = letter.left(); x <= letter.right(); ++x) {
        bool full = true;
        for (int y = top; y <= bottom; ++y)
            full = full && inked(bitmap, x, y, ink);
        if (full)
            stems.append(x);
    }
    QVERIFY(stems.size() >= 2);
    int crossed = 0;
    for (int y = top; y <= bottom; ++y)
        crossed += inkInRow(bitmap, stems.first() + 1, stems.last() - 1, y, ink);
    QVERIFY2(crossed >= 4, qPrintable(u"the diagonal crosses %1 rows"_s.arg(crossed)));
}

void LetteringTest::axisV_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QRect>("letter");
    QTest::newRow("figure1") << u"form1"_s << area(471, 477, 21, 26);
    QTest::newRow("figure3") << u"form6"_s << area(553, 559, 8, 13);
}

// The speed axis' "v": two arms apart in every row but the baseline, where they meet in one
// pixel, and nothing below it, where a "у" goes on.
void LetteringTest::axisV()
{
    QFETCH(QString, picture);
    QFETCH(QRect, letter);
    const StoredBitmap bitmap = ::picture(picture);
    QVERIFY(bitmap.isValid());
    for (int y = letter.top(); y < letter.bottom(); ++y)
        QVERIFY2(runsInRow(bitmap, letter, y, FigureInk) == 2, qPrintable(u"row %1"_s.arg(y)));
    int bottomInk = 0;
    for (int x = letter.left(); x <= letter.right(); ++x)
        bottomInk += inked(bitmap, x, letter.bottom(), FigureInk);
    QCOMPARE(bottomInk, 1);
    for (int y = letter.bottom() + 1; y <= letter.bottom() + 2; ++y)
        QVERIFY(!inkInRow(bitmap, letter.left(), letter.right(), y, FigureInk));
}

void LetteringTest::subFigureB_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QRect>("letter");
    QTest::addColumn<QRgb>("ink");
    QTest::newRow("figure2") << u"form3"_s << area(501, 505, 58, 65) << FigureInk;
    QTest::newRow("figure5") << u"form9"_s << area(474, 478, 104, 111) << Black;
}

// The "б" of the sub-figures: its stem stands straight up the first column to a flat top bar as
// wide as its bowl, where a "6" curls over; and its pixels are not those of figure 1's tick label
// "6" below its top row.
void LetteringTest::subFigureB()
{
    QFETCH(QString, picture);
    QFETCH(QRect, letter);
    QFETCH(QRgb, ink);
    const StoredBitmap bitmap = ::picture(picture);
    QVERIFY(bitmap.isValid());
    for (int y = letter.top(); y < letter.bottom(); ++y)
        QVERIFY2(inked(bitmap, letter.left(), y, ink), qPrintable(u"row %1"_s.arg(y)));
    for (int x = letter.left(); x <= letter.right(); ++x)
        QVERIFY2(inked(bitmap, x, letter.top(), ink), qPrintable(u"column %1"_s.arg(x)));

    const StoredBitmap graph = ::picture(u"form1"_s);
    QVERIFY(graph.isValid());
    const QRect six = area(534, 538, 158, 165);
    QCOMPARE(six.size(), letter.size());
    bool same = true;
    for (int dy = 0; dy < six.height(); ++dy) {
        for (int dx = 0; dx < six.width(); ++dx) {
            same = same && inked(graph, six.left() + dx, six.top() + dy, FigureInk)
                == inked(bitmap, letter.left() + dx, letter.top() + dy, ink);
        }
    }
    QVERIFY(!same);
}

QTEST_GUILESS_MAIN(LetteringTest)
#include "tst_lettering.moc"
