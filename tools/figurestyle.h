#pragma once

#include "lettering.h"

#include <QRgb>

// Faces: numbers and axis labels of the speed graphs, captions, the small sans-serif lettering of
// the sketches, the subscripts of vector names and the case numbers of the carts.
extern const Face GraphFace;
extern const Face CaptionFace;
extern const Face SketchFace;
extern const Face SubscriptFace;
extern const Face CaseNumberFace;

// Colours of the speed graphs (the text of the question around them is #000000).
constexpr QRgb GraphInk = 0xff040404;
constexpr QRgb GraphGrid = 0xff00ff00;
constexpr QRgb GraphLine = 0xff9900ff;
// The ball sketches are drawn in GraphInk, the carts and the small graphs in black.
constexpr QRgb SketchInk = 0xff000000;
