#pragma once

#include "figures.h"

#include <QColor>
#include <QList>
#include <QSize>
#include <QString>

#include <optional>

// Regular text is the serif face at 16 px; bold marks the vector symbols.
enum class TextStyle { Regular, Bold, BoldItalic, BoldSubscript };

struct TextRun {
    QString text;
    TextStyle style = TextStyle::Regular;
};

// One line of text, placed by its ink: its leftmost drawn pixel lies in column `left`, and the
// lowest row of its capitals and digits (the baseline) is row `baseline`.
struct TextLine {
    int left;
    int baseline;
    QList<TextRun> runs;
};

// One question picture: its file, size and colours, the lines of the question, the answer labels
// and the figure. Pixel coordinates from the top-left pixel (0, 0), y downward.
struct PictureDescription {
    QString fileName;
    QSize size;
    QRgb background;
    // The closed inner spaces of the question text's letters take this colour.
    QRgb innerSpaces;
    QList<TextLine> question;
    QList<TextLine> answers;
    std::optional<QRgb> lastColumn = {};
    // Drawn over the text.
    std::optional<Figure> figure = {};
};
