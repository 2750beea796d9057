#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class Form;

// One window of the program: its name, and how its one instance is made under that name.
struct WindowDescription {
    QString name;
    std::function<std::unique_ptr<Form>(const QString &name)> create;
};

// What the program file says of the program, handed to Qt at start: the version the version
// record gives, the icon of every window (a resource path) and the name of the desktop entry.
struct ProgramMetadata {
    QString version;
    QString icon;
    QString desktopEntry;
};

// What the toolkit runs the program from: its windows, the start window and the program file's
// metadata. Everything runs on the one user-interface thread.
struct ApplicationDescription {
    QList<WindowDescription> windows;
    QString startWindow;
    ProgramMetadata metadata = {};
};
