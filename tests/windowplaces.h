#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringView>

// Where a control must stand at 96 dots per inch.
struct ControlPlace {
    QString name;
    QString container; // empty: the window
    int stack;         // place among the children of its container, 1 the topmost
    int siblings;      // how many children the container has
    QRect rect;        // in window pixels
};

struct WindowPlaces {
    QString name;
    QString caption;
    QSize client; // pixels
    QList<ControlPlace> controls;

    const ControlPlace &control(QStringView name) const;
};

// One of the eleven windows, written by hand in pixels from the printed layouts: 15 twips to a
// pixel, a position between pixels to the nearest.
const WindowPlaces &windowPlaces(QStringView window);
