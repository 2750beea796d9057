#pragma once

#include "icowriter.h"

#include <QList>

// The program's icon: a small window drawn at an angle, a white body under a cyan title bar. Three
// images in this order: 32 × 32 in black and white, 32 × 32 and 16 × 16 in the standard 16 colours.
QList<IconImage> programIcon();
