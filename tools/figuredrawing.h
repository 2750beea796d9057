#pragma once

#include "figures.h"

class QImage;

// Draws the figure into the picture it belongs to, over what is there already.
void drawFigure(const Figure &figure, QImage &picture);
