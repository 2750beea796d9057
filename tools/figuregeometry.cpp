#include "figuregeometry.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr Qt::Alignment LeftTop = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment LeftMiddle = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment LeftBottom = Qt::AlignLeft | Qt::AlignBottom;
constexpr Qt::Alignment CentreTop = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment CentreBottom = Qt::AlignHCenter | Qt::AlignBottom;
constexpr Qt::Alignment RightTop = Qt::AlignRight | Qt::AlignTop;
constexpr Qt::Alignment RightMiddle = Qt::AlignRight | Qt::AlignVCenter;

constexpr std::array SmallHeadWidths { 0, 1, 1, 2, 2 };
constexpr std::array LargeHeadWidths { 0, 1, 1, 2, 2, 3, 3 };

} // namespace

// Its spaces are a pixel narrower, so that the time axis' label ends in column 611.
const FigureFace GraphFace { u"Liberation Serif"_s, 12, -1 };
const FigureFace CaptionFace { u"Liberation Serif"_s, 13 };
const FigureFace SketchFace { u"Liberation Sans"_s, 11 };
const FigureFace SubscriptFace { u"Liberation Sans"_s, 8 };
const FigureFace CaseNumberFace { u"Liberation Serif"_s, 14 };

const std::span<const int> SmallHead { SmallHeadWidths };
const std::span<const int> LargeHead { LargeHeadWidths };

const QString SpeedAxisLabel = u"v, м/с"_s;
const QString TimeAxisLabel = u"t, с"_s;

// Question 1: three lines from 0 s, 3 m/s. The time axis' label ends past column 600, where the
// picture box cuts the picture off.
const SpeedGraph Figure1 {
    .origin = {464, 151},
    .lines = {
        { {0, 3}, {10, 5} },
        { {0, 3}, {10, 3} },
        { {0, 3}, {10, 0} },
    },
    .notes = {
        //  text     at (s, m/s)  offset    ink's point
        { u"1"_s, {10, 5}, {3, 0},  LeftMiddle },
        { u"2"_s, {10, 3}, {3, 0},  LeftMiddle },
        { u"3"_s, {10, 0}, {3, -5}, LeftBottom },
    },
    .caption = { u"Рис.1"_s, {524, 182}, CentreBottom },
};

// Figure 2: (a) above, (b) below; all positions are picture pixels.
const BallFigure Figure2 {
    .letters = {
        { u"а)"_s, {501, 23}, LeftMiddle },
        { u"б)"_s, {501, 62}, LeftMiddle },
    },
    .ball = {537, 21},
    .ballRadius = 6,
    .resultant = { {537, 21}, {537, 34} },
    .resultantLabel = { u"R"_s, {}, {541, 38}, LeftBottom },
    .velocity = { {549, 21}, {563, 21} },
    .velocityLabel = { u"v"_s, {561, 15}, CentreBottom },
    .dot = {540, 50},
    .dotRadius = 2,
    .directions = {
        { {540, 50}, {524, 50} },
        { {540, 50}, {556, 50} },
        { {540, 50}, {540, 66} },
    },
    .directionNumbers = {
        { u"1"_s, {524, 55}, LeftTop },
        { u"2"_s, {556, 55}, RightTop },
        { u"3"_s, {540, 69}, CentreTop },
    },
    .caption = { u"Рис.2"_s, {536, 97}, CentreBottom },
};

// Question 6: one broken line, rising, level and falling.
const SpeedGraph Figure3 {
    .origin = {546, 138},
    .lines = {
        { {0, 0}, {4, 3}, {6, 3}, {10, 0} },
    },
    .notes = {
        { u"1"_s, {2, 1.5}, {-7, 0}, RightMiddle },
        { u"2"_s, {5, 3},   {0, -4}, CentreBottom },
        { u"3"_s, {8, 1.5}, {5, 0},  LeftMiddle },
    },
    .caption = { u"Рис.3"_s, {610, 169}, CentreBottom },
};

// Question 8: the first cart, then the second cart once for every case. F1 starts a quarter of
// the body's length from its left end; case 1 mirrors that point and keeps F1's length (36 px),
// case 2 is three fifths of it, case 3 starts at F1's point and is 1.6 times as long.
const CartFigure Figure4 {
    .carts = {
        //  body      point  force  label                                  case
        { {92, 18},   16,   -36,  { u"F"_s, u"1"_s, {72, 7},   LeftTop },  {} },
        { {9, 66},    46,    36,  { u"F"_s, u"2"_s, {91, 53},  RightTop }, u"1"_s },
        { {97, 66},   46,    22,  { u"F"_s, u"2"_s, {165, 53}, RightTop }, u"2"_s },
        { {184, 66},  16,    57,  { u"F"_s, u"2"_s, {257, 53}, RightTop }, u"3"_s },
    },
    .caption = { u"Рис.4"_s, {124, 120}, CentreBottom },
};

// Question 9: (a) a constant speed; (b) a resultant of zero on the time axis, a constant one at a
// third of the axis and a rising one from the same start to twice that height.
const SmallGraphFigure Figure5 {
    .graphs = {
        {
            .origin = {353, 94},
            .width = 44,
            .height = 42,
            .vertical = u"v"_s,
            .letter = u"а)"_s,
            .strokes = { { {0, 0.5}, {0.8, 0.5} } },
            .notes = {},
        },
        {
            .origin = {457, 94},
            .width = 43,
            .height = 42,
            .vertical = u"R"_s,
            .letter = u"б)"_s,
            .strokes = {
                { {0, 0},       {2.0 / 3, 0} },
                { {0, 1.0 / 3}, {2.0 / 3, 1.0 / 3} },
                { {0, 1.0 / 3}, {2.0 / 3, 2.0 / 3} },
            },
            .notes = {
                { u"1"_s, {2.0 / 3, 0},       {3, -3}, LeftBottom },
                { u"2"_s, {2.0 / 3, 1.0 / 3}, {3, 0},  LeftMiddle },
                { u"3"_s, {2.0 / 3, 2.0 / 3}, {3, 0},  LeftMiddle },
            },
        },
    },
    .caption = { u"Рис.5"_s, {433, 131}, CentreBottom },
};
