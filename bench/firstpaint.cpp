/*
 * Filters all application events until the named window paints, then queues the callback once.
 */
#include "firstpaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

FirstPaint::FirstPaint(QString windowName, std::function<void()> painted, QObject *parent)
    : QObject(parent)
    , m_windowName(std::move(windowName))
    , m_painted(std::move(painted))
{
}

bool FirstPaint::eventFilter(QObject *watched, QEvent *event)
{
    // The widget type test must come before the cast below.
    if (m_seen || event->type() != QEvent::Paint || !watched->isWidgetType())
        return false;
    const auto *widget = static_cast<QWidget *>(watched);
    if (!widget->isWindow() || widget->objectName() != m_windowName)
        return false;
    m_seen = true;
    // The window's own paint event comes before its children's; the call back waits for them.
    QMetaObject::invokeMethod(this, m_painted, Qt::QueuedConnection);
    // False lets the paint event go on to the window.
    return false;
}

void afterFirstPaint(const QString &windowName, std::function<void()> painted)
{
    QCoreApplication *application = QCoreApplication::instance();
    // The application owns the filter as its child, so it must exist before this call.
    application->installEventFilter(new FirstPaint(windowName, std::move(painted), application));
}
