#pragma once

#include "windowlayout.h"

// The two fonts of the program's buttons and labels, the same on every window. Constant, so that
// the layouts of both subsystems can be built from them in any order of static initialisation.
// On Debian fontconfig resolves the family to Liberation Serif, of the same metrics; at 96 dots
// per inch the two sizes come to 19 and 27 pixels.
inline constexpr FontSetting RegularFont { u"Times New Roman", 14.25, 400 }; // Command1, Label1
inline constexpr FontSetting BoldFont { u"Times New Roman", 20.25, 700 };    // Label2
