#pragma once

#include <QFont>
#include <QRect>
#include <QString>

// A face of the pictures' lettering. The families are the Liberation faces, metric-compatible
// with Times New Roman and Arial, which is what fontconfig gives for those names on Debian.
struct Face {
    QString family;
    int pixels;
    bool bold = false;
    bool italic = false;
    int wordSpacing = 0; // pixels added to every space
};

// The face as a font drawn without smoothing and with the face's full hinting. A family that
// fontconfig replaces by another one is an error.
QFont fontOf(const Face &face);

// The ink of `text` drawn in `font` with its origin at (0, 0), the origin as QPainter::drawText
// takes it: the baseline is the row above it. A character the face lacks, so that Qt would take
// it from another face, or a text without ink, is an error.
QRect inkBox(const QString &text, const QFont &font);
