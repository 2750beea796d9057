#include "figurepen.h"

#include "figurestyle.h"

#include <QImage>

namespace {

// A vector's bar stands this many rows above its letter's ink; its subscript's ink ends this
// many rows below the letter's and starts one column right of it.
constexpr int BarRise = 2;
constexpr int SubscriptDrop = 2;
constexpr int SubscriptGap = 1;

// The top-left pixel of a box of `size` whose point named by `alignment` lies at `anchor`; a
// centred box of even size has its extra pixel right of or below the anchor.
QPoint alignedTopLeft(QSize size, QPoint anchor, Qt::Alignment alignment)
{
    QPoint topLeft = anchor;
    if (alignment & Qt::AlignRight)
        topLeft.rx() -= size.width() - 1;
    else if (alignment & Qt::AlignHCenter)
        topLeft.rx() -= (size.width() - 1) / 2;
    if (alignment & Qt::AlignBottom)
        topLeft.ry() -= size.height() - 1;
    else if (alignment & Qt::AlignVCenter)
        topLeft.ry() -= (size.height() - 1) / 2;
    return topLeft;
}

int sign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

FigurePen::FigurePen(QImage &picture)
    : m_painter(&picture)
{
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, false);
}

void FigurePen::setColour(QRgb colour)
{
    m_painter.setPen(QPen(QColor::fromRgb(colour), 1));
    m_painter.setBrush(QColor::fromRgb(colour));
}

void FigurePen::line(QPoint from, QPoint to, int thickness)
{
    const QPoint delta = to - from;
    const QPoint across = std::abs(delta.x()) >= std::abs(delta.y()) ? QPoint(0, 1) : QPoint(1, 0);
    for (int step = -(thickness / 2); step < thickness - thickness / 2; ++step)
        m_painter.drawLine(from + step * across, to + step * across);
}

void FigurePen::arrow(const Arrow &arrow, std::span<const int> head)
{
    line(arrow.from, arrow.tip);
    const QPoint back(sign(arrow.from.x() - arrow.tip.x()), sign(arrow.from.y() - arrow.tip.y()));
    this->head(arrow.tip, back, head);
}

void FigurePen::head(QPoint tip, QPoint back, std::span<const int> halfWidths)
{
    const QPoint across(back.y(), back.x());
    for (std::size_t step = 0; step < halfWidths.size(); ++step) {
        const QPoint middle = tip + int(step) * back;
        const int halfWidth = halfWidths[step];
        m_painter.drawLine(middle - halfWidth * across, middle + halfWidth * across);
    }
}

void FigurePen::circle(QPoint centre, int radius)
{
    m_painter.save();
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawEllipse(centre, radius, radius);
    m_painter.restore();
}

void FigurePen::disc(QPoint centre, int radius)
{
    // Every pixel whose centre lies within the radius and half a pixel more.
    for (int dy = -radius; dy <= radius; ++dy) {
        int halfWidth = radius;
        while (halfWidth * halfWidth + dy * dy > radius * radius + radius)
            --halfWidth;
        fill(QRect(centre.x() - halfWidth, centre.y() + dy, 2 * halfWidth + 1, 1));
    }
}

void FigurePen::fill(const QRect &rect)
{
    m_painter.fillRect(rect, m_painter.pen().color());
}

void FigurePen::text(const FigureText &text, const Face &face)
{
    const QFont font = fontOf(face);
    const QRect ink = inkBox(text.text, font);
    m_painter.setFont(font);
    m_painter.drawText(alignedTopLeft(ink.size(), text.anchor, text.alignment) - ink.topLeft(),
                       text.text);
}

void FigurePen::text(const FigureText &text, const DrawnLettering &lettering)
{
    const QList<QPoint> ink = drawnInk(text.text, lettering);
    QRect box;
    for (const QPoint pixel : ink)
        box |= QRect(pixel, QSize(1, 1));
    const QPoint shift = alignedTopLeft(box.size(), text.anchor, text.alignment) - box.topLeft();
    for (const QPoint pixel : ink)
        fill(QRect(pixel + shift, QSize(1, 1)));
}

void FigurePen::vectorLabel(const VectorLabel &label)
{
    // Laid out with the bar's left end at (0, 0), then moved into place as one box.
    const QFont letterFont = fontOf(SketchFace);
    const QRect letterInk = inkBox(label.letter, letterFont);
    const QRect bar(0, 0, letterInk.width(), 1);
    const QRect letter(QPoint(0, BarRise), letterInk.size());
    QRect box = bar | letter;
    QRect index;
    QFont indexFont;
    if (!label.index.isEmpty()) {
        indexFont = fontOf(SubscriptFace);
        const QRect indexInk = inkBox(label.index, indexFont);
        index = QRect(QPoint(letter.right() + 1 + SubscriptGap,
                             letter.bottom() + SubscriptDrop - indexInk.height() + 1),
                      indexInk.size());
        box |= index;
        index.translate(-indexInk.topLeft());
    }
    const QPoint shift = alignedTopLeft(box.size(), label.anchor, label.alignment) - box.topLeft();
    fill(bar.translated(shift));
    m_painter.setFont(letterFont);
    m_painter.drawText(letter.topLeft() - letterInk.topLeft() + shift, label.letter);
    if (!label.index.isEmpty()) {
        m_painter.setFont(indexFont);
        m_painter.drawText(index.topLeft() + shift, label.index);
    }
}
