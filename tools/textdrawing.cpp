#include "textdrawing.h"

#include "lettering.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <climits>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QRgb Ink = 0xff000000;
constexpr QRgb Paper = 0xffffffff;

// 12 points at 96 dots per inch. The face's own hinting at this size gives capitals and digits
// 11 pixels, lower-case letters 8.
constexpr int TextPixels = 16;
constexpr int SubscriptPixels = 11;
constexpr int SubscriptDrop = 3;

QFont fontFor(TextStyle style)
{
    return fontOf({ u"Liberation Serif"_s, style == TextStyle::BoldSubscript ? SubscriptPixels : TextPixels,
                    style != TextStyle::Regular, style == TextStyle::BoldItalic });
}

// How far right of the pen the line's first ink column lies (negative where a glyph reaches
// left of its origin).
int inkOffset(const TextLine &line)
{
    int offset = INT_MAX;
    int pen = 0;
    for (const TextRun &run : line.runs) {
        const QFont font = fontFor(run.style);
        offset = std::min(offset, pen + inkBox(run.text, font).left());
        pen += QFontMetrics(font).horizontalAdvance(run.text);
    }
    return offset;
}

// Draws the runs one after another, the pen starting at `pen` on the baseline row. Qt's text
// origin is the row below it.
void drawRuns(QPainter &painter, QPoint pen, const QList<TextRun> &runs)
{
    for (const TextRun &run : runs) {
        const QFont font = fontFor(run.style);
        const int drop = run.style == TextStyle::BoldSubscript ? SubscriptDrop : 0;
        painter.setFont(font);
        painter.drawText(pen + QPoint(0, drop + 1), run.text);
        pen.rx() += QFontMetrics(font).horizontalAdvance(run.text);
    }
}

} // namespace

bool isInk(QRgb pixel)
{
    return pixel == Ink;
}

QImage textInk(QSize size, const QList<TextLine> &lines)
{
    QImage ink(size, QImage::Format_RGB32);
    ink.fill(Paper);
    QPainter painter(&ink);
    painter.setPen(QColor::fromRgb(Ink));
    for (const TextLine &line : lines)
        drawRuns(painter, {line.left - inkOffset(line), line.baseline}, line.runs);
    return ink;
}

void paintInk(QImage &picture, const QImage &ink)
{
    for (int y = 0; y < ink.height(); ++y) {
        for (int x = 0; x < ink.width(); ++x) {
            if (isInk(ink.pixel(x, y)))
                picture.setPixel(x, y, Ink);
        }
    }
}
