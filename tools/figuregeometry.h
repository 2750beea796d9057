#pragma once

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRgb>
#include <QString>

#include <span>

// A face of the figures' lettering, drawn without smoothing.
struct FigureFace {
    QString family;
    int pixels;
    int wordSpacing = 0; // pixels added to every space
};

// A text placed by its ink: the point of its ink box that the alignment names (left, centre or
// right; top, middle or bottom) lies at `anchor`.
struct FigureText {
    QString text;
    QPoint anchor;
    Qt::Alignment alignment;
};

// A vector's name: a sans-serif capital with a bar over it and, where the vector is indexed, a
// small subscript digit. Placed by the ink box of all three, as a FigureText.
struct VectorLabel {
    QString letter;
    QString index;
    QPoint anchor;
    Qt::Alignment alignment;
};

// A straight arrow along a row or a column; `tip` is the last pixel of its head.
struct Arrow {
    QPoint from;
    QPoint tip;
};

// A number set beside a graph: `at` in the graph's own units, the ink's aligned point `offset`
// pixels away from it.
struct GraphNote {
    QString text;
    QPointF at;
    QPoint offset;
    Qt::Alignment alignment;
};

// A graph of speed against time, 0 to 10 s by 0 to 5 m/s, with a grid line every 2 s and every
// 1 m/s. The lines are violet polylines in seconds and metres per second.
struct SpeedGraph {
    QPoint origin; // the pixel of 0 s, 0 m/s
    QList<QList<QPointF>> lines;
    QList<GraphNote> notes;
    FigureText caption;
};

// Figure 2: (a) the ball with the resultant R and the velocity v, (b) a dot with the three
// directions to choose from.
struct BallFigure {
    QList<FigureText> letters;
    QPoint ball;
    int ballRadius;
    Arrow resultant;
    VectorLabel resultantLabel;
    Arrow velocity;
    FigureText velocityLabel;
    QPoint dot;
    int dotRadius;
    QList<Arrow> directions;
    QList<FigureText> directionNumbers;
    FigureText caption;
};

// One cart of figure 4, seen from the side, with the force that acts on it.
struct CartDrawing {
    QPoint body;  // top-left pixel of the body
    int point;    // columns from the body's left end to the point of application
    int force;    // length of the arrow from the point to its tip; negative: to the left
    VectorLabel label;
    QString caseNumber; // centred beneath the cart; empty on the first cart
};

struct CartFigure {
    QList<CartDrawing> carts;
    FigureText caption;
};

// A thick straight line of a small graph, its ends in fractions of the axes' lengths.
struct GraphStroke {
    QPointF from;
    QPointF to;
};

// One small graph of figure 5: arrowed axes from `origin`, 0 at the origin, no scale.
struct SmallGraph {
    QPoint origin;
    int width;  // from the origin to the time axis' tip
    int height; // from the origin to the vertical axis' tip
    QString vertical;
    QString letter;
    QList<GraphStroke> strokes;
    QList<GraphNote> notes;
};

struct SmallGraphFigure {
    QList<SmallGraph> graphs;
    FigureText caption;
};

// Faces: numbers and axis labels of the speed graphs, captions, the small sans-serif lettering of
// the sketches, the subscripts of vector names and the case numbers of figure 4.
extern const FigureFace GraphFace;
extern const FigureFace CaptionFace;
extern const FigureFace SketchFace;
extern const FigureFace SubscriptFace;
extern const FigureFace CaseNumberFace;

// Arrowheads as the half-widths of their columns (or rows), from the tip back.
extern const std::span<const int> SmallHead;
extern const std::span<const int> LargeHead;

// Colours of figures 1 and 3 (the text of the question around them is #000000).
constexpr QRgb GraphInk = 0xff040404;
constexpr QRgb GraphGrid = 0xff00ff00;
constexpr QRgb GraphLine = 0xff9900ff;
// Figure 2 is drawn in GraphInk, figures 4 and 5 in black.
constexpr QRgb SketchInk = 0xff000000;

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
extern const QString SpeedAxisLabel;
extern const QString TimeAxisLabel;

// The carts of figure 4, in pixels from the body's top-left pixel.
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

namespace SmallGraphShape {
constexpr int StrokeThickness = 3;
constexpr QPoint Zero { -3, 2 };  // from the origin to the top-right pixel of the 0's ink
constexpr int LabelGap = 2;       // from an axis' head to its label
constexpr int LetterDrop = 10;    // from the time axis to the top of the sub-figure letter
}

extern const SpeedGraph Figure1;
extern const BallFigure Figure2;
extern const SpeedGraph Figure3;
extern const CartFigure Figure4;
extern const SmallGraphFigure Figure5;
