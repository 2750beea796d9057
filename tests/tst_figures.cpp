#include "picturecolours.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::Literals::StringLiterals;

// The features of the five figures that single out the right answers, measured in the pixels of
// the bitmaps as the program holds them: graph points against the grid found in the picture,
// arrow lengths against each other.

namespace {

constexpr QRgb Background = BlueGrey;

QImage picture(const QString &name)
{
    return QImage(u":/pictures/%1.bmp"_s.arg(name)).convertToFormat(QImage::Format_RGB32);
}

bool is(const QImage &image, int x, int y, QRgb colour)
{
    return image.valid(x, y) && (image.pixel(x, y) & RGB_MASK) == (colour & RGB_MASK);
}

// A run of pixels of one colour along a row or a column, ends included.
struct Run {
    int first;
    int last;
    double middle() const { return (first + last) / 2.0; }
    int length() const { return last - first + 1; }
};

// The runs of `colour` along `count` pixels from `from`, one `step` apart, as positions counted
// from `first`.
QList<Run> runsAlong(const QImage &image, QPoint from, QPoint step, int count, int first, QRgb colour)
{
    QList<Run> runs;
    for (int i = 0; i < count; ++i) {
        const QPoint p = from + i * step;
        if (!is(image, p.x(), p.y(), colour))
            continue;
        if (!runs.isEmpty() && runs.last().last == first + i - 1)
            runs.last().last = first + i;
        else
            runs.append({first + i, first + i});
    }
    return runs;
}

QList<Run> columnRuns(const QImage &image, int x, int top, int bottom, QRgb colour)
{
    return runsAlong(image, {x, top}, {0, 1}, bottom - top + 1, top, colour);
}

QList<Run> rowRuns(const QImage &image, int y, int left, int right, QRgb colour)
{
    return runsAlong(image, {left, y}, {1, 0}, right - left + 1, left, colour);
}

Run longest(const QList<Run> &runs)
{
    return *std::max_element(runs.begin(), runs.end(),
                             [](const Run &a, const Run &b) { return a.length() < b.length(); });
}

// The longest run of `colour` along any row of the region, and its row.
std::pair<int, Run> longestRowRun(const QImage &image, const QRect &region, QRgb colour)
{
    int row = -1;
    Run best {0, -1};
    for (int y = region.top(); y <= region.bottom(); ++y) {
        const QList<Run> runs = rowRuns(image, y, region.left(), region.right(), colour);
        if (!runs.isEmpty() && longest(runs).length() > best.length()) {
            best = longest(runs);
            row = y;
        }
    }
    return {row, best};
}

// The grid of a speed graph as the picture shows it: the green columns of 2, 4, ... 10 s and
// the green rows of 5, 4, ... 1 m/s. The lines of 0 s and 0 m/s lie under the axes, and a level
// graph line may hide one more row.
struct SpeedGrid {
    QList<int> columns;
    QList<int> rows;

    int columnSpacing() const { return columns[1] - columns[0]; }
    int rowSpacing() const
    {
        int spacing = rows.last() - rows.first();
        for (qsizetype i = 1; i < rows.size(); ++i)
            spacing = std::min(spacing, rows[i] - rows[i - 1]);
        return spacing;
    }
    double x(double seconds) const { return columns.first() + (seconds - 2) / 2 * columnSpacing(); }
    double y(double speed) const { return rows.last() + (1 - speed) * rowSpacing(); }
};

int greenAlong(const QImage &image, QPoint from, QPoint step, int count)
{
    int green = 0;
    for (int i = 0; i < count; ++i)
        green += is(image, from.x() + i * step.x(), from.y() + i * step.y(), Grid);
    return green;
}

SpeedGrid findGrid(const QImage &image, const QRect &region)
{
    SpeedGrid grid;
    for (int x = region.left(); x <= region.right(); ++x) {
        if (greenAlong(image, {x, region.top()}, {0, 1}, region.height()) > region.height() / 2)
            grid.columns.append(x);
    }
    for (int y = region.top(); y <= region.bottom(); ++y) {
        if (greenAlong(image, {region.left(), y}, {1, 0}, region.width()) > region.width() / 4)
            grid.rows.append(y);
    }
    return grid;
}

// Five evenly spaced columns; rows a whole number of spacings apart, from 1 m/s up to 5 m/s.
bool regular(const SpeedGrid &grid)
{
    if (grid.columns.size() != 5 || grid.rows.size() < 4)
        return false;
    for (qsizetype i = 2; i < grid.columns.size(); ++i) {
        if (grid.columns[i] - grid.columns[i - 1] != grid.columnSpacing())
            return false;
    }
    for (const int row : grid.rows) {
        if ((grid.rows.last() - row) % grid.rowSpacing() != 0)
            return false;
    }
    return grid.rows.last() - grid.rows.first() == 4 * grid.rowSpacing();
}

// Whether a graph line passes within one pixel of the point.
bool violetNear(const QImage &image, double x, double y)
{
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (is(image, qRound(x) + dx, qRound(y) + dy, GraphLine))
                return true;
        }
    }
    return false;
}

// The topmost violet pixel of a column, -1 where there is none.
int topViolet(const QImage &image, int x, const QRect &region)
{
    for (int y = region.top(); y <= region.bottom(); ++y) {
        if (is(image, x, y, GraphLine))
            return y;
    }
    return -1;
}

const QRect Figure1 = area(454, 611, 18, 165);
const QRect Figure3 = area(536, 693, 5, 152);

// An arrow of figure 4 as the pixels show it: the tip, the centre of the dot it starts from,
// and the cart body's ends (the solid strip along its bottom).
struct CartArrow {
    int tip;
    int point;
    int bodyLeft;
    int bodyRight;
    int length() const { return std::abs(tip - point); }
};

// A pixel whose 3 x 3 neighbourhood is all ink: inside the strip, the dot or an arrowhead, never
// on a line one pixel thick.
bool solid(const QImage &image, int x, int y)
{
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (!is(image, x + dx, y + dy, Black))
                return false;
        }
    }
    return true;
}

int inkHeightThrough(const QImage &image, int x, int y, const QRect &region, QRgb ink)
{
    for (const Run &run : columnRuns(image, x, region.top(), region.bottom(), ink)) {
        if (run.first <= y && y <= run.last)
            return run.length();
    }
    return 0;
}

CartArrow measureCart(const QImage &image, const QRect &region)
{
    QList<QPoint> solids;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (solid(image, x, y))
                solids.append({x, y});
        }
    }
    // The strip is the row with the most solid pixels; the dot and the arrowhead lie above it,
    // both centred on the arrow's row.
    int stripRow = -1;
    int most = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        const auto count = std::count_if(solids.begin(), solids.end(), [y](QPoint p) { return p.y() == y; });
        if (count > most) {
            most = int(count);
            stripRow = y;
        }
    }
    const Run strip = longest(rowRuns(image, stripRow, region.left(), region.right(), Black));
    QList<int> forceRows;
    for (const QPoint p : solids) {
        if (p.y() < stripRow - 1)
            forceRows.append(p.y());
    }
    std::sort(forceRows.begin(), forceRows.end());
    const int arrowRow = forceRows[forceRows.size() / 2];

    // The shaft joins the dot and the head into one run along the arrow's row, followed beyond
    // the drawing's region. The head is the end whose columns reach higher: it is wider than
    // the dot.
    const auto onArrow = std::find_if(solids.begin(), solids.end(), [arrowRow](QPoint p) { return p.y() == arrowRow; });
    Run arrow {onArrow->x(), onArrow->x()};
    while (is(image, arrow.first - 1, arrowRow, Black))
        --arrow.first;
    while (is(image, arrow.last + 1, arrowRow, Black))
        ++arrow.last;
    const auto reach = [&](int end, int inward) {
        int height = 0;
        for (int step = 0; step < 8; ++step)
            height = std::max(height, inkHeightThrough(image, end + step * inward, arrowRow, region, Black));
        return height;
    };
    const bool tipLeft = reach(arrow.first, 1) > reach(arrow.last, -1);
    const int tip = tipLeft ? arrow.first : arrow.last;
    const int dotEnd = tipLeft ? arrow.last : arrow.first;
    QList<int> dotColumns;
    for (const QPoint p : solids) {
        if (p.y() == arrowRow && std::abs(p.x() - dotEnd) <= 6)
            dotColumns.append(p.x());
    }
    const auto [low, high] = std::minmax_element(dotColumns.begin(), dotColumns.end());
    return {tip, (*low + *high) / 2, strip.first, strip.last};
}

} // namespace

class FiguresTest : public QObject
{
    Q_OBJECT

private slots:
    void graphPoints_data();
    void graphPoints();
    void figure1StartAndEnds();
    void figure1LevelLine();
    void figure3Sections();
    void timeLabelCut();
    void figure2Arrows();
    void figure4Forces_data();
    void figure4Forces();
    void figure5Resultants();
    void form6LastColumn();
};

void FiguresTest::graphPoints_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QRect>("region");
    QTest::addColumn<QList<double>>("seconds");
    QTest::addColumn<QList<double>>("speeds");
    const QList<double> everyTwo { 0, 2, 4, 6, 8, 10 };
    QTest::newRow("figure1-line1") << u"form1"_s << Figure1 << everyTwo
                                   << QList<double> { 3, 3.4, 3.8, 4.2, 4.6, 5 };
    QTest::newRow("figure1-line2") << u"form1"_s << Figure1 << everyTwo
                                   << QList<double> { 3, 3, 3, 3, 3, 3 };
    QTest::newRow("figure1-line3") << u"form1"_s << Figure1 << everyTwo
                                   << QList<double> { 3, 2.4, 1.8, 1.2, 0.6, 0 };
    QTest::newRow("figure3") << u"form6"_s << Figure3
                             << QList<double> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }
                             << QList<double> { 0, 0.75, 1.5, 2.25, 3, 3, 3, 2.25, 1.5, 0.75, 0 };
}

// The grid is the scale: green columns and rows, evenly spaced, with the black axes one spacing
// before the first of each. The violet line passes through every point.
void FiguresTest::graphPoints()
{
    QFETCH(QString, picture);
    QFETCH(QRect, region);
    QFETCH(QList<double>, seconds);
    QFETCH(QList<double>, speeds);
    const QImage image = ::picture(picture);
    const SpeedGrid grid = findGrid(image, region);
    QVERIFY(regular(grid));
    QVERIFY(is(image, qRound(grid.x(0)), qRound(grid.y(2.5)), FigureInk));
    QVERIFY(is(image, qRound(grid.x(7)), qRound(grid.y(0)), FigureInk));
    for (qsizetype i = 0; i < seconds.size(); ++i) {
        QVERIFY2(violetNear(image, grid.x(seconds[i]), grid.y(speeds[i])),
                 qPrintable(u"no graph line at %1 s, %2 m/s"_s.arg(seconds[i]).arg(speeds[i])));
    }
}

// The three lines leave one point, 0 s and 3 m/s, and end at 10 s as three separate lines.
void FiguresTest::figure1StartAndEnds()
{
    const QImage image = picture(u"form1"_s);
    const SpeedGrid grid = findGrid(image, Figure1);
    const QList<Run> start = columnRuns(image, qRound(grid.x(0)), Figure1.top(), Figure1.bottom(), GraphLine);
    QCOMPARE(start.size(), 1);
    QVERIFY(std::abs(start.first().middle() - grid.y(3)) <= 1);
    const QList<Run> end = columnRuns(image, qRound(grid.x(10)), Figure1.top(), Figure1.bottom(), GraphLine);
    QCOMPARE(end.size(), 3);
    QVERIFY(std::abs(end[0].middle() - grid.y(5)) <= 1);
    QVERIFY(std::abs(end[1].middle() - grid.y(3)) <= 1);
    QVERIFY(std::abs(end[2].middle() - grid.y(0)) <= 1);
    for (int x = qRound(grid.x(10)) + 2; x <= Figure1.right(); ++x)
        QVERIFY2(topViolet(image, x, Figure1) < 0, qPrintable(u"graph line in column %1"_s.arg(x)));
}

// Line 2 never leaves the row of 3 m/s.
void FiguresTest::figure1LevelLine()
{
    const QImage image = picture(u"form1"_s);
    const SpeedGrid grid = findGrid(image, Figure1);
    for (int x = qRound(grid.x(0)); x <= qRound(grid.x(10)); ++x)
        QVERIFY2(violetNear(image, x, grid.y(3)), qPrintable(u"line 2 leaves its row in column %1"_s.arg(x)));
}

// Section 1 rises from the origin, section 2 stays at 3 m/s from 4 s to 6 s, section 3 falls
// back to the time axis at 10 s.
void FiguresTest::figure3Sections()
{
    const QImage image = picture(u"form6"_s);
    const SpeedGrid grid = findGrid(image, Figure3);
    const int levelRow = topViolet(image, qRound(grid.x(5)), Figure3);
    QVERIFY(std::abs(levelRow - grid.y(3)) <= 1);
    QList<int> level;
    int previous = -1;
    for (int x = qRound(grid.x(0)); x <= qRound(grid.x(10)); ++x) {
        const int top = topViolet(image, x, Figure3);
        QVERIFY2(top >= 0, qPrintable(u"the line breaks off in column %1"_s.arg(x)));
        if (top == levelRow)
            level.append(x);
        if (previous >= 0 && x <= grid.x(4))
            QVERIFY2(top <= previous, qPrintable(u"section 1 falls in column %1"_s.arg(x)));
        if (x > grid.x(6))
            QVERIFY2(top >= previous, qPrintable(u"section 3 rises in column %1"_s.arg(x)));
        previous = top;
    }
    QVERIFY(std::abs(level.first() - grid.x(4)) <= 1);
    QVERIFY(std::abs(level.last() - grid.x(6)) <= 1);
    QCOMPARE(level.size(), level.last() - level.first() + 1);
    QVERIFY(std::abs(previous - grid.y(0)) <= 1);
}

// Form1's picture box shows columns 0 to 600: of the time axis' label "t, с" only the letter
// shows, without its last column; that column, the comma and the unit letter lie beyond.
void FiguresTest::timeLabelCut()
{
    const QImage image = picture(u"form1"_s);
    const SpeedGrid grid = findGrid(image, Figure1);
    const int axisRow = qRound(grid.y(0));
    int tip = qRound(grid.x(10));
    while (is(image, tip + 1, axisRow, FigureInk))
        ++tip;
    QList<Run> glyphs;
    for (int x = tip + 1; x < image.width(); ++x) {
        const QList<Run> ink = columnRuns(image, x, 0, image.height() - 1, FigureInk);
        if (ink.isEmpty())
            continue;
        for (const Run &run : ink)
            QVERIFY2(std::abs(run.middle() - axisRow) <= 6, qPrintable(u"ink off the axis in column %1"_s.arg(x)));
        if (!glyphs.isEmpty() && glyphs.last().last == x - 1)
            glyphs.last().last = x;
        else
            glyphs.append({x, x});
    }
    QCOMPARE(glyphs.size(), 3);
    QVERIFY(glyphs[0].first > tip + 1);
    QVERIFY(glyphs[0].first <= 599);
    QCOMPARE(glyphs[0].last, 601);
    QVERIFY(glyphs[1].first >= 602);
    QVERIFY(glyphs[2].length() >= 3);
    QVERIFY(glyphs[2].last <= 611);
}

// Figure 2(b): a dot with three arrows of one length, to the left, to the right and down.
void FiguresTest::figure2Arrows()
{
    const QImage image = picture(u"form3"_s);
    const QRect sketch = area(524, 556, 47, 77);
    const auto [shaftRow, across] = longestRowRun(image, sketch, FigureInk);
    int dotColumn = -1;
    int downTip = -1;
    for (int x = across.first; x <= across.last; ++x) {
        for (const Run &run : columnRuns(image, x, sketch.top(), sketch.bottom(), FigureInk)) {
            if (run.first <= shaftRow && shaftRow <= run.last && run.last > downTip) {
                downTip = run.last;
                dotColumn = x;
            }
        }
    }
    const int left = dotColumn - across.first;
    const int right = across.last - dotColumn;
    const int down = downTip - shaftRow;
    QVERIFY2(left >= 10, qPrintable(u"left arrow %1 px"_s.arg(left)));
    QVERIFY2(std::abs(left - right) <= 1 && std::abs(left - down) <= 1 && std::abs(right - down) <= 1,
             qPrintable(u"arrows %1, %2 and %3 px"_s.arg(left).arg(right).arg(down)));
    // Heads at the far ends, wider than the shafts; nothing leaves the dot upward.
    QVERIFY(inkHeightThrough(image, across.first + 3, shaftRow, sketch, FigureInk) >= 3);
    QVERIFY(inkHeightThrough(image, across.last - 3, shaftRow, sketch, FigureInk) >= 3);
    QVERIFY(longest(rowRuns(image, downTip - 3, dotColumn - 3, dotColumn + 3, FigureInk)).length() >= 3);
    QVERIFY(inkHeightThrough(image, dotColumn, shaftRow, sketch, FigureInk) - down <= 3);
}

void FiguresTest::figure4Forces_data()
{
    QTest::addColumn<QRect>("drawing");
    QTest::addColumn<double>("ratio");   // of the arrow's length to F1's
    QTest::addColumn<int>("slack");      // pixels
    QTest::addColumn<bool>("mirrored");  // point as far from the body's right end as F1's from its left
    QTest::newRow("case-1") << area(9, 91, 53, 87) << 1.0 << 1 << true;
    QTest::newRow("case-2") << area(97, 168, 53, 87) << 0.6 << 2 << true;
    QTest::newRow("case-3") << area(184, 257, 53, 87) << 1.6 << 2 << false;
}

// F1 points left from the first cart; every F2 points right. Case 1 alone keeps F1's length, at
// the mirror image of its point; case 3 runs past the body's end.
void FiguresTest::figure4Forces()
{
    QFETCH(QRect, drawing);
    QFETCH(double, ratio);
    QFETCH(int, slack);
    QFETCH(bool, mirrored);
    const QImage image = picture(u"form8-picture2"_s);
    const CartArrow first = measureCart(image, area(72, 154, 7, 39));
    QVERIFY(first.tip < first.point);
    QVERIFY(first.tip < first.bodyLeft);
    QVERIFY(first.point - first.bodyLeft < (first.bodyRight - first.bodyLeft) / 2);
    const CartArrow second = measureCart(image, drawing);
    QVERIFY(second.tip > second.point);
    QVERIFY(second.tip > second.bodyRight);
    QVERIFY2(std::abs(second.length() - ratio * first.length()) <= slack,
             qPrintable(u"F2 %1 px, F1 %2 px"_s.arg(second.length()).arg(first.length())));
    const int point = mirrored ? second.bodyRight - second.point : second.point - second.bodyLeft;
    QVERIFY2(std::abs(point - (first.point - first.bodyLeft)) <= 1,
             qPrintable(u"point %1 px from the body's end, F1's %2 px"_s.arg(point).arg(first.point - first.bodyLeft)));
    QCOMPARE(second.bodyRight - second.bodyLeft, first.bodyRight - first.bodyLeft);
}

// Figure 5(b): graph 1 lies on the time axis; graphs 2 and 3 leave one point of the R axis, and
// graph 3 ends twice as high as the level graph 2.
void FiguresTest::figure5Resultants()
{
    const QImage image = picture(u"form9"_s);
    const QRect graph = area(449, 505, 47, 113);
    const auto [axisRow, timeAxis] = longestRowRun(image, graph, Black);
    const int axisColumn = timeAxis.first;
    const Run resultantAxis = longest(columnRuns(image, axisColumn, graph.top(), graph.bottom(), Black));
    QVERIFY(resultantAxis.first < axisRow - 20 && resultantAxis.last >= axisRow);

    // Graph 1: the axis thickened from the origin on, centred on the axis' row.
    int end = axisColumn;
    while (is(image, end + 1, axisRow - 1, Black) && is(image, end + 1, axisRow + 1, Black))
        ++end;
    QVERIFY2(end - axisColumn >= (timeAxis.last - axisColumn) / 2, qPrintable(u"graph 1 ends at %1"_s.arg(end)));
    for (int x = axisColumn + 1; x <= end; ++x)
        QVERIFY(!is(image, x, axisRow - 2, Black) && !is(image, x, axisRow + 2, Black));

    // Above the axis, below the R axis' head and label.
    const int top = resultantAxis.first + 8;
    const QList<Run> start = columnRuns(image, axisColumn + 1, top, axisRow - 3, Black);
    QCOMPARE(start.size(), 1);
    const QList<Run> ends = columnRuns(image, end, top, axisRow - 3, Black);
    QCOMPARE(ends.size(), 2);
    QVERIFY(columnRuns(image, end + 1, top, axisRow - 3, Black).isEmpty());
    const double level = axisRow - ends[1].middle();
    const double rising = axisRow - ends[0].middle();
    QVERIFY(std::abs(axisRow - start.first().middle() - level) <= 1);
    QVERIFY2(rising >= 1.8 * level && rising <= 2.2 * level,
             qPrintable(u"graph 2 at %1 px, graph 3 ends at %2 px"_s.arg(level).arg(rising)));
}

void FiguresTest::form6LastColumn()
{
    const QImage image = picture(u"form6"_s);
    QCOMPARE(image.width(), 703);
    for (int y = 0; y < image.height(); ++y) {
        QVERIFY(is(image, 702, y, White));
        QVERIFY(is(image, 701, y, Background));
    }
}

QTEST_GUILESS_MAIN(FiguresTest)
#include "tst_figures.moc"
