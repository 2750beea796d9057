#pragma once

#include <QString>
#include <QStringView>

// Tally text: a blank or a minus sign, then the decimal digits of the magnitude. The same under
// every locale.
QString FormatTally(int value);

// Skips leading blanks and reads the longest run of decimal digits that follows; text that does
// not begin with a digit there (such as a mark "?" or "???") reads as 0.
double ParseTally(QStringView text);
