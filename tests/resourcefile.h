#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// One resource of a compiled resource file. A type or name given by number is written "#3".
struct Resource {
    QString type;
    QString name;
    quint16 language;
    QByteArray data;
};

// The resources of a compiled resource file (.res) in the order the file holds them, without the
// empty entry that opens every such file; nothing where the file is not one.
std::optional<QList<Resource>> readResourceFile(QByteArrayView file);
