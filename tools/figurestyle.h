#pragma once

#include "lettering.h"

#include <QRgb>

// Faces: the numbers of the speed graphs, the small sans-serif lettering of the sketches, the
// subscripts of vector names and the case numbers of the carts.
extern const Face GraphFace;
extern const Face SketchFace;
extern const Face SubscriptFace;
extern const Face CaseNumberFace;

// Drawn lettering: the captions ("Рис." and the figure's number), the letters of the
// sub-figures and the axis labels of the speed graphs.
extern const DrawnLettering CaptionLetters;
extern const DrawnLettering SubFigureLetters;
extern const DrawnLettering AxisLetters;

// Colours of the speed graphs (the text of the question around them is #000000).
constexpr QRgb GraphInk = 0xff040404;
constexpr QRgb GraphGrid = 0xff00ff00;
constexpr QRgb GraphLine = 0xff9900ff;
// The ball sketches are drawn in GraphInk, the carts and the small graphs in black.
constexpr QRgb SketchInk = 0xff000000;
