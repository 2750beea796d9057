#pragma once

#include "figures.h"
#include "lettering.h"

#include <QPainter>
#include <QRect>

#include <span>

class QImage;

// Draws the parts of the figures into a picture pixel for pixel, without smoothing, so that every
// drawn pixel has exactly the pen's colour.
class FigurePen
{
public:
    explicit FigurePen(QImage &picture);

    void setColour(QRgb colour);

    // A straight line through both end pixels. A thicker line repeats it one pixel further up
    // (mostly horizontal lines) or further left (mostly vertical lines) for every extra pixel.
    void line(QPoint from, QPoint to, int thickness = 1);
    void arrow(const Arrow &arrow, std::span<const int> head);
    void circle(QPoint centre, int radius);
    void disc(QPoint centre, int radius);
    void fill(const QRect &rect);
    void text(const FigureText &text, const Face &face);
    void text(const FigureText &text, const DrawnLettering &lettering);
    void vectorLabel(const VectorLabel &label);

private:
    void head(QPoint tip, QPoint back, std::span<const int> halfWidths);

    QPainter m_painter;
};
