#pragma once

#include "windowlayout.h"

#include <array>

// The layouts of Form1 to Form10, in that order.
extern const std::array<WindowLayout, 10> QuestionLayouts;
