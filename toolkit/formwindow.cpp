#include "formwindow.h"

#include "frameextents.h"
#include "toolkit.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

FormWindow::FormWindow(Form &form)
    : m_form(form)
{
}

void FormWindow::centreOnScreen()
{
    placeCentred(requestFrameExtents(*this));
}

// Half a pixel left over goes to the right and to the bottom.
void FormWindow::placeCentred(const QMargins &frame)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize whole = size().grownBy(frame);
    const QPoint client = screen.topLeft()
        + QPoint((screen.width() - whole.width()) / 2 + frame.left(),
                 (screen.height() - whole.height()) / 2 + frame.top());
    setGeometry(QRect(client, size()));
    m_centredAt = client;
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    // Closing through the frame only hides the window: it stays loaded like any hidden window.
    event->accept();
    QWidget::closeEvent(event);
    Toolkit::current().windowClosed(m_form);
}

// A window manager that did not tell the frame before the window was mapped tells it now, or
// tells a new one: the window moves to where its whole frame is centred, unless the user has
// moved it meanwhile.
bool FormWindow::nativeEvent(const QByteArray &eventType, void *message, qintptr *)
{
    if (!m_centredAt)
        return false;
    if (const std::optional<QMargins> frame = announcedFrameExtents(*this, eventType, message)) {
        if (geometry().topLeft() == *m_centredAt)
            placeCentred(*frame);
        else
            m_centredAt.reset();
    }
    return false;
}
