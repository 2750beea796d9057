#pragma once

#include <QMargins>

#include <optional>

class QByteArray;
class QWidget;

// The frame that the window manager puts around a top-level window, as it announces it in the
// window's _NET_FRAME_EXTENTS, in the window's pixels. Without a window manager, or off X11,
// there is no frame.

// Asks before the window is first mapped, and waits briefly for the answer: no frame where no
// window manager runs that answers _NET_REQUEST_FRAME_EXTENTS, or where it does not answer in time.
QMargins requestFrameExtents(QWidget &window);

// The frame announced by a native event of the window, if the event is such an announcement.
std::optional<QMargins> announcedFrameExtents(const QWidget &window, const QByteArray &eventType,
                                              const void *message);
