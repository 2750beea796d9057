/*
 * Declares the layout that Form11 hands to its Form base.
 */
#pragma once

#include "windowlayout.h"

extern const WindowLayout ResultLayout;
