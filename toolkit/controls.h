#pragma once

#include <QString>
#include <QtGlobal>

class QLabel;
class QRadioButton;

// A label as the system's handlers see it: a caption that reads back exactly what was written.
class Label
{
public:
    explicit Label(QLabel *label);
    QString Caption() const;
    void setCaption(const QString &caption);

private:
    QLabel *m_label;
};

// An option button as the system's handlers see it: a 16-bit truth value, -1 while selected.
class OptionButton
{
public:
    explicit OptionButton(QRadioButton *button);
    qint16 Value() const;

private:
    QRadioButton *m_button;
};
