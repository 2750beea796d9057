/*
 * Turns character pictures into palette-indexed images for an icon file. A hash for each colour
 * depth gives a picture's characters their palette index or IconImage::Transparent. programIcon()
 * hands picture, palette and hash to draw(), which appends the pixels top row first, left to
 * right, as IconImage expects. The larger picture serves two depths, so an edit to it shows in
 * both.
 */
#include "icon.h"

#include <QHash>

namespace {

// The picture, one character a pixel: '#' the frame, 'T' the title bar, 'W' the body, 's' the
// shadow the window casts, '.' nothing.
const QList<const char *> Picture32 {
    "................................",
    "................................",
    "................................",
    "................................",
    "......................####......",
    "................######TTT#......",
    "..........######TTTTTTTTT#ss....",
    "....######TTTTTTTTTTTTTTTT#s....",
    ".###TTTTTTTTTTTTTTTTTTTTTT#s....",
    ".#TTTTTTTTTTTTTTTTTTTTTTTT#ss...",
    ".#TTTTTTTTTTTTTTTTTTTTT####ss...",
    ".#TTTTTTTTTTTTTTT######WWW#ss...",
    "..#TTTTTTTT######WWWWWWWWW#ss...",
    "..#TT######WWWWWWWWWWWWWWWW#s...",
    "..###WWWWWWWWWWWWWWWWWWWWWW#s...",
    "..#WWWWWWWWWWWWWWWWWWWWWWWW#ss..",
    "..#WWWWWWWWWWWWWWWWWWWWWWWW#ss..",
    "..#WWWWWWWWWWWWWWWWWWWWWWWW#ss..",
    "...#WWWWWWWWWWWWWWWWWWWWWWW#ss..",
    "...#WWWWWWWWWWWWWWWWWWWWWWWW#s..",
    "...#WWWWWWWWWWWWWWWWWWWWWWWW#s..",
    "...#WWWWWWWWWWWWWWWWWWWWWWWW#ss.",
    "...#WWWWWWWWWWWWWWWWWWWWWW###ss.",
    "...#WWWWWWWWWWWWWWWW######sssss.",
    "....#WWWWWWWWW######sssssssssss.",
    "....#WWW######ssssssssssssss....",
    "....####ssssssssssssss..........",
    "......ssssssssss................",
    "......ssss......................",
    "................................",
    "................................",
    "................................",
};

const QList<const char *> Picture16 {
    "................",
    "................",
    "..........####..",
    "....######TTT#s.",
    ".###TTTTTTTTT#s.",
    ".#TTTTTTTT####s.",
    ".#TT######WWW#s.",
    ".###WWWWWWWWWW#.",
    ".#WWWWWWWWWWWW#s",
    "..#WWWWWWWWWWW#s",
    "..#WWWWWWWWWWW#s",
    "..#WWWWWWWWW###s",
    "..#WWW######ssss",
    "..####sssssss...",
    "...ssss.........",
    "................",
};

// The standard 16-colour palette, in the order of its indices, and the indices the picture uses.
const QList<QRgb> SixteenColours {
    qRgb(0x00, 0x00, 0x00), qRgb(0x80, 0x00, 0x00), qRgb(0x00, 0x80, 0x00), qRgb(0x80, 0x80, 0x00),
    qRgb(0x00, 0x00, 0x80), qRgb(0x80, 0x00, 0x80), qRgb(0x00, 0x80, 0x80), qRgb(0xC0, 0xC0, 0xC0),
    qRgb(0x80, 0x80, 0x80), qRgb(0xFF, 0x00, 0x00), qRgb(0x00, 0xFF, 0x00), qRgb(0xFF, 0xFF, 0x00),
    qRgb(0x00, 0x00, 0xFF), qRgb(0xFF, 0x00, 0xFF), qRgb(0x00, 0xFF, 0xFF), qRgb(0xFF, 0xFF, 0xFF),
};
// Each value is a position in SixteenColours, so reordering that list changes the picture: entry
// 14 is 0x00, 0xFF, 0xFF.
enum StandardColour { Black = 0, DarkGrey = 8, Cyan = 14, White = 15 };
const QList<QRgb> BlackAndWhite { qRgb(0x00, 0x00, 0x00), qRgb(0xFF, 0xFF, 0xFF) };

// The palette index each part of the picture takes. In black and white the title bar is black
// like the frame, and the shadow is left out.
const QHash<char, int> InSixteenColours {
    { '#', Black }, { 'T', Cyan }, { 'W', White }, { 's', DarkGrey }, { '.', IconImage::Transparent },
};
// Plain indices into BlackAndWhite, as StandardColour's White is 15 and would not fit the single
// bit a pixel has here.
const QHash<char, int> InBlackAndWhite {
    { '#', 0 }, { 'T', 0 }, { 'W', 1 }, { 's', IconImage::Transparent }, { '.', IconImage::Transparent },
};

IconImage draw(const QList<const char *> &picture, int bitsPerPixel, const QList<QRgb> &palette,
               const QHash<char, int> &colours)
{
    // The row count gives both width and height, so a picture must be square: 16 rows need 16
    // characters each.
    IconImage image { QSize(int(picture.size()), int(picture.size())), bitsPerPixel, palette, {} };
    for (const char *row : picture) {
        // icoFile() finds a pixel at y * width + x, so one short row would shift all the rows
        // after it.
        Q_ASSERT(qstrlen(row) == uint(picture.size()));
        for (const char *pixel = row; *pixel; ++pixel) {
            Q_ASSERT(colours.contains(*pixel));
            // For a character without an entry, value() returns 0, which is black in both
            // palettes; hence the assertion before it.
            image.pixels.append(colours.value(*pixel));
        }
    }
    return image;
}

} // namespace

QList<IconImage> programIcon()
{
    // The palette's length must match the depth, 2 colours for 1 bit and 16 for 4, since icoFile()
    // writes the whole palette as the colour table.
    return {
        draw(Picture32, 1, BlackAndWhite, InBlackAndWhite),
        draw(Picture32, 4, SixteenColours, InSixteenColours),
        draw(Picture16, 4, SixteenColours, InSixteenColours),
    };
}
