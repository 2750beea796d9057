/*
 * Turns Enter into Space before Qt's button sees it, so that pressing, holding and releasing
 * follow Qt's own handling.
 */
#include "commandbutton.h"

#include <QKeyEvent>

using namespace Qt::Literals::StringLiterals;

namespace {

bool isEnter(const QEvent &event)
{
    if (event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease)
        return false;
    const int key = static_cast<const QKeyEvent &>(event).key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

CommandButton::CommandButton(const QString &caption)
    : QPushButton(caption)
{
    // Otherwise Qt would make the button auto-default inside a dialog.
    setAutoDefault(false);
}

// Enter is handed to Qt's button as the same press or release of Space.
bool CommandButton::event(QEvent *event)
{
    if (!isEnter(*event))
        return QPushButton::event(event);
    const auto &enter = static_cast<const QKeyEvent &>(*event);
    // The repeat flag must be kept: Qt's button ignores repeated keys, so holding Enter does not
    // click again and again.
    QKeyEvent space(enter.type(), Qt::Key_Space, enter.modifiers() & ~Qt::KeypadModifier, u" "_s,
                    enter.isAutoRepeat());
    const bool handled = QPushButton::event(&space);
    event->setAccepted(space.isAccepted());
    return handled;
}
