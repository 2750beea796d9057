#pragma once

#include <QPushButton>

// A window's push button. While it has the focus, Enter and keypad Enter press it as Space does:
// down while the key is held, clicked when it is let go. It is never a default button, so with
// the focus elsewhere Enter does not reach it.
class CommandButton : public QPushButton
{
public:
    explicit CommandButton(const QString &caption);

protected:
    bool event(QEvent *event) override;
};
