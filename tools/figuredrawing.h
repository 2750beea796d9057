#pragma once

class QImage;

// Draws figure `number` (1 to 5) into the picture it belongs to, over what is there already.
void drawFigure(int number, QImage &picture);
