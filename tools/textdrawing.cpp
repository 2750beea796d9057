#include "textdrawing.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QRawFont>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QRgb Ink = 0xff000000;
constexpr QRgb Paper = 0xffffffff;

// "Times New Roman" is what the pictures ask for; on Debian fontconfig maps it to the
// metric-compatible Liberation Serif, and the committed pictures are drawn in that face.
const QString Family = u"Times New Roman"_s;
const QString DrawnFace = u"Liberation Serif"_s;

// 12 points at 96 dots per inch. The face's own hinting at this size gives capitals and digits
// 11 pixels, lower-case letters 8.
constexpr int TextPixels = 16;
constexpr int SubscriptPixels = 11;
constexpr int SubscriptDrop = 3;

QFont fontFor(TextStyle style)
{
    QFont font(Family);
    font.setPixelSize(style == TextStyle::BoldSubscript ? SubscriptPixels : TextPixels);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setBold(style != TextStyle::Regular);
    font.setItalic(style == TextStyle::BoldItalic);
    const QString face = QFontInfo(font).family();
    if (face != DrawnFace)
        throw std::runtime_error(u"\"%1\" resolves to \"%2\", not to \"%3\" (package fonts-liberation)."_s
                                     .arg(Family, face, DrawnFace).toStdString());
    return font;
}

// Draws the runs one after another, the pen starting at `pen` on the baseline row. Qt's text
// origin is the row below it.
void drawRuns(QPainter &painter, QPoint pen, const QList<TextRun> &runs)
{
    for (const TextRun &run : runs) {
        const QFont font = fontFor(run.style);
        // The face itself, without the fallback faces that Qt would fill a gap from.
        const QRawFont face = QRawFont::fromFont(font);
        for (const char32_t character : run.text.toUcs4()) {
            if (!face.supportsCharacter(character))
                throw std::runtime_error(u"\"%1\" has no glyph for U+%2."_s
                                             .arg(DrawnFace)
                                             .arg(quint32(character), 4, 16, QLatin1Char('0'))
                                             .toStdString());
        }
        const int drop = run.style == TextStyle::BoldSubscript ? SubscriptDrop : 0;
        painter.setFont(font);
        painter.drawText(pen + QPoint(0, drop + 1), run.text);
        pen.rx() += QFontMetrics(font).horizontalAdvance(run.text);
    }
}

int leftmostInkColumn(const QImage &image)
{
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (isInk(image.pixel(x, y)))
                return x;
        }
    }
    throw std::runtime_error("A text line draws no ink.");
}

QImage blank(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Paper);
    return image;
}

// How far right of the pen the line's first ink column lies (negative where a glyph reaches
// left of its origin).
int inkOffset(const TextLine &line)
{
    constexpr int Margin = 16;
    int width = 2 * Margin;
    for (const TextRun &run : line.runs)
        width += QFontMetrics(fontFor(run.style)).horizontalAdvance(run.text);
    QImage scratch = blank({width, 3 * TextPixels});
    QPainter painter(&scratch);
    painter.setPen(QColor::fromRgb(Ink));
    drawRuns(painter, {Margin, 2 * TextPixels}, line.runs);
    painter.end();
    return leftmostInkColumn(scratch) - Margin;
}

} // namespace

bool isInk(QRgb pixel)
{
    return pixel == Ink;
}

QImage textInk(QSize size, const QList<TextLine> &lines)
{
    QImage ink = blank(size);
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
