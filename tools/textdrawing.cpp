#include "textdrawing.h"

#include "lettering.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QRgb Ink = 0xff000000;
constexpr QRgb Paper = 0xffffffff;

// 12 points at 96 dots per inch. The face's own hinting at this size gives capitals and digits
// 11 pixels, lower-case letters 8.
constexpr int TextPixels = 16;
constexpr int SubscriptPixels = 11;
constexpr int SubscriptDrop = 3;

// Letter pairs whose ink the face at this size runs together, so that they read as one glyph
// ("кг" as "кт", "м/" as one letter): the second letter moves right until a background column
// parts them.
const QList<QString> ApartPairs { u"кг"_s, u"м/"_s };
// The least number of background columns between the ink of two words; the face's space leaves
// 3 after a "к".
constexpr int WordGap = 4;

QFont fontFor(TextStyle style)
{
    return fontOf({ u"Liberation Serif"_s, style == TextStyle::BoldSubscript ? SubscriptPixels : TextPixels,
                    style != TextStyle::Regular, style == TextStyle::BoldItalic });
}

// A part of a line drawn with one drawText call: `pen` from the line's start, on its baseline;
// `ink` relative to the pen, null for blanks.
struct Piece {
    QString text;
    TextStyle style;
    int pen;
    QRect ink;
};

// The background columns that must stand between the ink before `character`, which follows
// `previous` in the line, and its own; 0 where the face's own spacing holds.
int gapBefore(QChar previous, QChar character)
{
    if (previous == u' ' && character != u' ')
        return WordGap;
    if (ApartPairs.contains(QString(previous) + character))
        return 1;
    return 0;
}

// The line cut before every character that asks for a gap, the pieces set one after another with
// the face's advances and moved right where a gap asks for more room than those leave.
QList<Piece> setLine(const QList<TextRun> &runs)
{
    QList<Piece> pieces;
    int pen = 0;
    std::optional<int> inkRight;
    QChar previous;
    for (const TextRun &run : runs) {
        const QFont font = fontFor(run.style);
        qsizetype start = 0;
        while (start < run.text.size()) {
            const int gap = gapBefore(previous, run.text[start]);
            qsizetype end = start + 1;
            while (end < run.text.size() && gapBefore(run.text[end - 1], run.text[end]) == 0)
                ++end;
            const QString text = run.text.mid(start, end - start);
            const QRect ink = text.trimmed().isEmpty() ? QRect() : inkBox(text, font);
            if (!ink.isNull()) {
                if (inkRight && gap > 0)
                    pen = std::max(pen, *inkRight + 1 + gap - ink.left());
                inkRight = pen + ink.right();
            }
            pieces.append({text, run.style, pen, ink});
            pen += QFontMetrics(font).horizontalAdvance(text);
            previous = run.text[end - 1];
            start = end;
        }
    }
    return pieces;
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
    for (const TextLine &line : lines) {
        const QList<Piece> pieces = setLine(line.runs);
        int firstInk = INT_MAX;
        for (const Piece &piece : pieces) {
            if (!piece.ink.isNull())
                firstInk = std::min(firstInk, piece.pen + piece.ink.left());
        }
        // Qt's text origin is the row below the baseline.
        const QPoint start(line.left - firstInk, line.baseline + 1);
        for (const Piece &piece : pieces) {
            const int drop = piece.style == TextStyle::BoldSubscript ? SubscriptDrop : 0;
            painter.setFont(fontFor(piece.style));
            painter.drawText(start + QPoint(piece.pen, drop), piece.text);
        }
    }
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
