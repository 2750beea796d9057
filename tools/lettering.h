#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

// A face of the pictures' lettering. The families are the Liberation faces, metric-compatible
// with Times New Roman and Arial, which is what fontconfig gives for those names on Debian.
struct Face {
    QString family;
    int pixels;
    bool bold = false;
    bool italic = false;
};

// The face as a font drawn without smoothing and with the face's full hinting. A family that
// fontconfig replaces by another one is an error.
QFont fontOf(const Face &face);

// The ink of `text` drawn in `font` with its origin at (0, 0), the origin as QPainter::drawText
// takes it: the baseline is the row above it. A character the face lacks, so that Qt would take
// it from another face, or a text without ink, is an error.
QRect inkBox(const QString &text, const QFont &font);

// Lettering kept as pixel grids, for the short labels of the figures where the faces' hinting at
// these sizes draws a glyph that reads as another one. A glyph's grid is one character a pixel,
// '#' ink and '.' paper, as wide as its advance: its blank columns are its side bearings. All
// grids of one lettering have the same rows.
struct DrawnLettering {
    int baseline; // the index of the baseline row in every grid
    QHash<char32_t, QList<const char *>> glyphs;
};

// The ink pixels of `text` set glyph after glyph in `lettering`, with the origin as inkBox takes
// it. A character without a grid is an error.
QList<QPoint> drawnInk(const QString &text, const DrawnLettering &lettering);
