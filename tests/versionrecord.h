#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One block of a version record: its key, its value and the blocks inside it. The record itself
// is the outermost block, with the fixed file information as its value.
struct VersionBlock {
    enum Type : quint16 { Binary = 0, Text = 1 };

    QString key;
    quint16 type;
    QByteArray value;
    QList<VersionBlock> children;

    // A text value without its closing zero.
    QString text() const;
    QStringList childKeys() const;
};

// The version record in the data of a version resource; nothing where the data is not one.
std::optional<VersionBlock> readVersionRecord(QByteArrayView data);
