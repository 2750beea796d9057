#pragma once

#include <QImage>

// Paints in `colour` every pixel of the picture that the ink closes in: the inner spaces of the
// letters, such as the bowl of an "о". A space counts as closed when no path through blank
// pixels, stepping left, right, up or down, leads from it to the edge of the image.
void paintInnerSpaces(QImage &picture, const QImage &ink, QRgb colour);
