#include "figurestyle.h"

using namespace Qt::Literals::StringLiterals;

// Its spaces are a pixel narrower, so that the time axis' label ends in column 611.
const Face GraphFace { .family = u"Liberation Serif"_s, .pixels = 12, .wordSpacing = -1 };
const Face CaptionFace { .family = u"Liberation Serif"_s, .pixels = 13 };
const Face SketchFace { .family = u"Liberation Sans"_s, .pixels = 11 };
const Face SubscriptFace { .family = u"Liberation Sans"_s, .pixels = 8 };
const Face CaseNumberFace { .family = u"Liberation Serif"_s, .pixels = 14 };
