#pragma once

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QString>

#include <variant>

// The figures of the question pictures as data: one struct per kind of figure, its positions in
// picture pixels. What every figure of a kind shares (scale, shapes, faces, colours) belongs to
// its drawing.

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

// Two sketches one above the other: (a) the ball with the resultant R and the velocity v, (b) a
// dot with the three directions to choose from.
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

// One cart, seen from the side, with the force that acts on it.
struct CartDrawing {
    QPoint body;  // top-left pixel of the body
    int point;    // columns from the body's left end to the point of application
    int force;    // length of the arrow from the point to its tip; negative: to the left
    VectorLabel label;
    QString caseNumber; // centred beneath the cart; empty on a cart without a number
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

// A small graph: arrowed axes from `origin`, 0 at the origin, no scale.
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

using Figure = std::variant<SpeedGraph, BallFigure, CartFigure, SmallGraphFigure>;
