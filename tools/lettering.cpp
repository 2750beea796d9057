/*
 * Measures lettering by the pixels it draws, so that a text can be placed by its ink instead of by
 * font metrics. fontOf and inkBox serve installed faces, and the font that was measured has to be
 * the one drawn with, as in FigurePen. drawnInk serves pixel grids and counts from the same
 * origin. A replaced family, a missing glyph or a text without ink is thrown as
 * std::runtime_error.
 */
#include "lettering.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRawFont>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

QFont fontOf(const Face &face)
{
    QFont font(face.family);
    font.setPixelSize(face.pixels);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setBold(face.bold);
    font.setItalic(face.italic);
    // QFont keeps the requested name even when another face is matched; QFontInfo tells which one
    // is used.
    const QString drawn = QFontInfo(font).family();
    if (drawn != face.family)
        throw std::runtime_error(u"\"%1\" resolves to \"%2\" (package fonts-liberation)."_s
                                     .arg(face.family, drawn).toStdString());
    return font;
}

QRect inkBox(const QString &text, const QFont &font)
{
    // The face itself, without the fallback faces that Qt would fill a gap from.
    const QRawFont face = QRawFont::fromFont(font);
    for (const char32_t character : text.toUcs4()) {
        if (!face.supportsCharacter(character))
            throw std::runtime_error(u"\"%1\" has no glyph for U+%2."_s
                                         .arg(font.family())
                                         .arg(quint32(character), 4, 16, QLatin1Char('0'))
                                         .toStdString());
    }
    // The white border of one font size at the sides and below the baseline, two above it, leaves
    // room for ink that overhangs the advance. At 12 px the origin is (12, 24), so ink at scratch
    // pixel (13, 23) is returned as (1, -1).
    const int margin = font.pixelSize();
    QImage scratch(QFontMetrics(font).horizontalAdvance(text) + 2 * margin, 3 * margin, QImage::Format_RGB32);
    scratch.fill(Qt::white);
    QPainter painter(&scratch);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(margin, 2 * margin), text);
    painter.end();
    QRect ink;
    for (int y = 0; y < scratch.height(); ++y) {
        for (int x = 0; x < scratch.width(); ++x) {
            if (scratch.pixel(x, y) != QColor(Qt::white).rgb())
                ink |= QRect(x, y, 1, 1);
        }
    }
    if (ink.isNull())
        throw std::runtime_error(u"\"%1\" draws no ink."_s.arg(text).toStdString());
    return ink.translated(-margin, -2 * margin);
}

QList<QPoint> drawnInk(const QString &text, const DrawnLettering &lettering)
{
    QList<QPoint> ink;
    int pen = 0;
    for (const char32_t character : text.toUcs4()) {
        const auto glyph = lettering.glyphs.constFind(character);
        if (glyph == lettering.glyphs.constEnd())
            throw std::runtime_error(u"No drawn glyph for U+%1."_s
                                         .arg(quint32(character), 4, 16, QLatin1Char('0'))
                                         .toStdString());
        const QList<const char *> &rows = *glyph;
        // The first row sets the glyph's width and advance, so a grid needs at least one row.
        const int width = int(qstrlen(rows.first()));
        for (qsizetype row = 0; row < rows.size(); ++row) {
            Q_ASSERT(qstrlen(rows[row]) == uint(width));
            for (int column = 0; column < width; ++column) {
                // With baseline 9, grid row 9 gives y = -1 and row 2 gives -8.
                if (rows[row][column] == '#')
                    ink.append({pen + column, int(row) - lettering.baseline - 1});
            }
        }
        pen += width;
    }
    return ink;
}
