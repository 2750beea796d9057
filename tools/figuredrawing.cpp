#include "figuredrawing.h"

#include "figurepen.h"
#include "figurestyle.h"

#include <QImage>

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

// Arrowheads as the half-widths of their columns (or rows), from the tip back.
constexpr std::array SmallHead { 0, 1, 1, 2, 2 };
constexpr std::array LargeHead { 0, 1, 1, 2, 2, 3, 3 };

// The speed graphs' scale and the parts every one has.
namespace SpeedScale {
constexpr int PixelsPerSecond = 12;
constexpr int PixelsPerSpeed = 24; // a metre per second
constexpr int Seconds = 10;
constexpr int Speed = 5;
constexpr int GridSeconds = 2;
constexpr int TimeOvershoot = 11;  // from the grid's right edge to the time axis' tip
constexpr int SpeedOvershoot = 13; // from the grid's top to the speed axis' tip
constexpr int Tick = 3;
constexpr int TickLabelGap = 2;     // from a tick's end to its label's ink
constexpr int SpeedLabelGap = 3;    // from the speed axis' head to its label
constexpr int TimeLabelGap = 3;     // from the time axis' tip to its label
constexpr int LineThickness = 2;
}

// The carts, in pixels from the body's top-left pixel.
namespace CartShape {
constexpr int Length = 63;
constexpr int Height = 14;      // the outline's top row to the strip's bottom row
constexpr int Strip = 3;        // the solid strip along the bottom of the body
constexpr int ForceRow = 5;     // the row of the point of application and its arrow
constexpr int PointRadius = 2;
constexpr int WheelRadius = 3;
constexpr int WheelRow = 17;    // the wheels' centres
constexpr int Ground = 21;
constexpr int NumberGap = 4;    // rows between the ground and the case number
constexpr int Wheels[] { 7, 23, 39, 55 }; // the wheels' centre columns
}

// The small graphs, in pixels.
namespace SmallGraphShape {
constexpr int StrokeThickness = 3;
constexpr QPoint Zero { -3, 2 };  // from the origin to the top-right pixel of the 0's ink
constexpr int LabelGap = 2;       // from an axis' head to its label
constexpr int LetterDrop = 10;    // from the time axis to the top of the sub-figure letter
}

// The widest half of an arrowhead, used to keep labels clear of it. The head must not be empty,
// since the result of max_element is read at once.
int maxHalfWidth(std::span<const int> head)
{
    return *std::max_element(head.begin(), head.end());
}

// Turns seconds and speed into a pixel, rounding to the nearest. The vertical part is negated
// because pixel rows count downwards while speed grows upwards.
QPoint graphPixel(const SpeedGraph &graph, QPointF at)
{
    using namespace SpeedScale;
    return graph.origin + QPoint(qRound(at.x() * PixelsPerSecond), -qRound(at.y() * PixelsPerSpeed));
}

void draw(FigurePen &pen, const SpeedGraph &graph)
{
    using namespace SpeedScale;
    const QPoint origin = graph.origin;
    const int right = origin.x() + Seconds * PixelsPerSecond;
    const int top = origin.y() - Speed * PixelsPerSpeed;
    const auto column = [&](int seconds) { return origin.x() + seconds * PixelsPerSecond; };
    const auto row = [&](int speed) { return origin.y() - speed * PixelsPerSpeed; };

    pen.setColour(GraphGrid);
    for (int seconds = GridSeconds; seconds <= Seconds; seconds += GridSeconds)
        pen.line({column(seconds), origin.y()}, {column(seconds), top});
    for (int speed = 1; speed <= Speed; ++speed)
        pen.line({origin.x(), row(speed)}, {right, row(speed)});

    pen.setColour(GraphInk);
    const QPoint timeTip(right + TimeOvershoot, origin.y());
    const QPoint speedTip(origin.x(), top - SpeedOvershoot);
    pen.arrow({origin, timeTip}, LargeHead);
    pen.arrow({origin, speedTip}, LargeHead);
    const int speedLabelsRight = origin.x() - Tick - TickLabelGap - 1;
    for (int speed = 1; speed <= Speed; ++speed) {
        pen.line({origin.x() - Tick, row(speed)}, {origin.x() - 1, row(speed)});
        pen.text({QString::number(speed), {speedLabelsRight, row(speed)},
                  Qt::AlignRight | Qt::AlignVCenter}, GraphFace);
    }
    const int timeLabelsTop = origin.y() + Tick + TickLabelGap + 1;
    for (int seconds = 0; seconds <= Seconds; seconds += GridSeconds) {
        if (seconds > 0)
            pen.line({column(seconds), origin.y() + 1}, {column(seconds), origin.y() + Tick});
        pen.text({QString::number(seconds), {column(seconds), timeLabelsTop},
                  Qt::AlignHCenter | Qt::AlignTop}, GraphFace);
    }
    pen.text({u"v, м/с"_s, speedTip + QPoint(maxHalfWidth(LargeHead) + SpeedLabelGap + 1, 0),
              Qt::AlignLeft | Qt::AlignTop}, AxisLetters);
    pen.text({u"t, с"_s, timeTip + QPoint(TimeLabelGap + 1, 0), Qt::AlignLeft | Qt::AlignVCenter},
             AxisLetters);

    pen.setColour(GraphLine);
    for (const QList<QPointF> &line : graph.lines) {
        for (qsizetype corner = 1; corner < line.size(); ++corner)
            pen.line(graphPixel(graph, line[corner - 1]), graphPixel(graph, line[corner]), LineThickness);
    }

    pen.setColour(GraphInk);
    for (const GraphNote &note : graph.notes)
        pen.text({note.text, graphPixel(graph, note.at) + note.offset, note.alignment}, GraphFace);
    pen.text(graph.caption, CaptionLetters);
}

void draw(FigurePen &pen, const BallFigure &figure)
{
    pen.setColour(GraphInk);
    for (const FigureText &letter : figure.letters)
        pen.text(letter, SubFigureLetters);
    pen.circle(figure.ball, figure.ballRadius);
    pen.arrow(figure.resultant, SmallHead);
    pen.vectorLabel(figure.resultantLabel);
    pen.arrow(figure.velocity, SmallHead);
    pen.text(figure.velocityLabel, SketchFace);
    pen.disc(figure.dot, figure.dotRadius);
    for (const Arrow &direction : figure.directions)
        pen.arrow(direction, SmallHead);
    for (const FigureText &number : figure.directionNumbers)
        pen.text(number, SketchFace);
    pen.text(figure.caption, CaptionLetters);
}

void drawCart(FigurePen &pen, const CartDrawing &cart)
{
    using namespace CartShape;
    const QPoint body = cart.body;
    // The last column that belongs to the body: a width of Length pixels ends at Length - 1, and
    // the height works in the same way.
    const int right = body.x() + Length - 1;
    const int bottom = body.y() + Height - 1;
    const int divider = body.x() + Length / 2;
    pen.line(body, {right, body.y()});
    for (const int x : {body.x(), divider, right})
        pen.line({x, body.y()}, {x, bottom});
    // Fills the lowest Strip rows of the body, the bottom row included; hence the + 1.
    pen.fill(QRect(body.x(), bottom - Strip + 1, Length, Strip));
    for (const int wheel : Wheels) {
        const QPoint centre(body.x() + wheel, body.y() + WheelRow);
        pen.circle(centre, WheelRadius);
        // A single pixel marks the wheel's centre.
        pen.fill(QRect(centre, QSize(1, 1)));
    }
    pen.line({body.x(), body.y() + Ground}, {right, body.y() + Ground});

    const QPoint point(body.x() + cart.point, body.y() + ForceRow);
    pen.disc(point, PointRadius);
    // The force is a signed length in pixels along the row: a negative one points to the left.
    pen.arrow({point, point + QPoint(cart.force, 0)}, LargeHead);
    pen.vectorLabel(cart.label);
    // A cart without a case number gets no text below the ground line.
    if (!cart.caseNumber.isEmpty())
        pen.text({cart.caseNumber, {body.x() + (Length - 1) / 2, body.y() + Ground + NumberGap},
                  Qt::AlignHCenter | Qt::AlignTop}, CaseNumberFace);
}

void draw(FigurePen &pen, const CartFigure &figure)
{
    pen.setColour(SketchInk);
    for (const CartDrawing &cart : figure.carts)
        drawCart(pen, cart);
    pen.text(figure.caption, CaptionLetters);
}

// Here the coordinates are fractions of the axes' lengths, so 1 lands on the tip. On a graph 80
// wide and 60 high, (0.5, 1) lies 40 right of the origin and 60 above it.
QPoint graphPixel(const SmallGraph &graph, QPointF at)
{
    return graph.origin + QPoint(qRound(at.x() * graph.width), -qRound(at.y() * graph.height));
}

void drawSmallGraph(FigurePen &pen, const SmallGraph &graph)
{
    using namespace SmallGraphShape;
    const QPoint origin = graph.origin;
    const QPoint timeTip = origin + QPoint(graph.width, 0);
    const QPoint verticalTip = origin - QPoint(0, graph.height);
    pen.arrow({origin, timeTip}, SmallHead);
    pen.arrow({origin, verticalTip}, SmallHead);
    pen.text({u"0"_s, origin + Zero, Qt::AlignRight | Qt::AlignTop}, SketchFace);
    pen.text({graph.vertical, verticalTip + QPoint(maxHalfWidth(SmallHead) + LabelGap + 1, maxHalfWidth(SmallHead)),
              Qt::AlignLeft | Qt::AlignBottom}, SketchFace);
    pen.text({u"t"_s, timeTip + QPoint(LabelGap + 1, 0), Qt::AlignLeft | Qt::AlignVCenter},
             SketchFace);
    pen.text({graph.letter, origin + QPoint(graph.width / 2, LetterDrop), Qt::AlignHCenter | Qt::AlignTop},
             SubFigureLetters);
    for (const GraphStroke &stroke : graph.strokes)
        pen.line(graphPixel(graph, stroke.from), graphPixel(graph, stroke.to), StrokeThickness);
    for (const GraphNote &note : graph.notes)
        pen.text({note.text, graphPixel(graph, note.at) + note.offset, note.alignment}, SketchFace);
}

void draw(FigurePen &pen, const SmallGraphFigure &figure)
{
    pen.setColour(SketchInk);
    for (const SmallGraph &graph : figure.graphs)
        drawSmallGraph(pen, graph);
    pen.text(figure.caption, CaptionLetters);
}

} // namespace

void drawFigure(const Figure &figure, QImage &picture)
{
    FigurePen pen(picture);
    std::visit([&pen](const auto &kind) { draw(pen, kind); }, figure);
}
