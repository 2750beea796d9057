/*
 * Converts by rounding, not truncating: 100 twips give 7 pixels.
 */
#include "windowlayout.h"

#include <QtMath>

int twipsToPixels(int twips)
{
    return qRound(twips / 15.0);
}
