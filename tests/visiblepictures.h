#pragma once

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringView>

// How much of one picture its window shows, in pixels: the box's place in the client area, its
// size, and the part of the bitmap that the box and the client area leave on the screen, from
// the bitmap's top-left corner.
struct VisiblePicture {
    QString window;
    QString box;
    QString picture; // the bitmap among the program's resources
    QPoint boxAt;
    QSize boxSize;
    QSize client;
    QSize shown;
};

// The eleven pictures: which bitmap each box shows and how much of it, written by hand from the
// boxes' places and sizes, the client areas and the bitmaps' sizes; the places themselves are
// those of the windows' places.
extern const QList<VisiblePicture> VisiblePictures;

// The pictures of one window: one, or two on Form8.
QList<VisiblePicture> visiblePictures(QStringView window);
