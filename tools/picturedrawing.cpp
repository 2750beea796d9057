/*
 * Builds a picture in layers, later ones over earlier: ground, last column, inner spaces,
 * question, answers, figure.
 */
#include "picturedrawing.h"

#include "figuredrawing.h"
#include "innerspaces.h"
#include "textdrawing.h"

QImage drawPicture(const PictureDescription &picture)
{
    QImage image(picture.size, QImage::Format_RGB32);
    image.fill(picture.background);
    if (picture.lastColumn) {
        for (int y = 0; y < image.height(); ++y)
            image.setPixel(image.width() - 1, y, *picture.lastColumn);
    }
    // Kept as an image of its own because it is used twice: to find the closed spaces, then to be
    // painted over them.
    const QImage question = textInk(picture.size, picture.question);
    paintInnerSpaces(image, question, picture.innerSpaces);
    paintInk(image, question);
    paintInk(image, textInk(picture.size, picture.answers));
    if (picture.figure)
        drawFigure(*picture.figure, image);
    return image;
}
