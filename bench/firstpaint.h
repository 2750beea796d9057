#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Watches every event of the application for the first paint of the top-level window with the
// given object name, and calls back once the event loop comes round after it: by then the
// window and all its children have been painted and the result handed to the window system.
class FirstPaint : public QObject
{
public:
    FirstPaint(QString windowName, std::function<void()> painted, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_windowName;
    std::function<void()> m_painted;
    bool m_seen = false;
};

// Calls back once, right after the window's first paint, for as long as the application runs.
// Meant to be called as the application starts, before any window exists.
void afterFirstPaint(const QString &windowName, std::function<void()> painted);
