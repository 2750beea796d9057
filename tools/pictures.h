#pragma once

#include "picturedescription.h"

#include <array>

// The eleven question pictures: Picture1 of Form1 to Form10 and, after Form8's, its Picture2.
extern const std::array<PictureDescription, 11> Pictures;
