#pragma once

#include "picturedescription.h"

#include <QImage>

// The ink of the lines, drawn without smoothing: #000000 on #FFFFFF, an image of the given size.
// A face other than the one the pictures are drawn in, or a character it lacks, is an error.
QImage textInk(QSize size, const QList<TextLine> &lines);

// Puts the ink's black pixels onto the picture.
void paintInk(QImage &picture, const QImage &ink);

bool isInk(QRgb pixel);
