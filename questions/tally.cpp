/*
 * The leading blank that FormatTally gives a non-negative number is skipped by ParseTally, so 12
 * becomes " 12" and reads back as 12.
 */
#include "tally.h"

QString FormatTally(int value)
{
    // Widened to 64 bits before the negation, because the smallest int has no positive counterpart
    // in int.
    const qint64 magnitude = value < 0 ? -qint64(value) : qint64(value);
    return (value < 0 ? u'-' : u' ') + QString::number(magnitude);
}

double ParseTally(QStringView text)
{
    qsizetype position = 0;
    while (position < text.size() && text[position] == u' ')
        ++position;
    double value = 0;
    for (; position < text.size() && text[position] >= u'0' && text[position] <= u'9'; ++position)
        value = value * 10 + (text[position].unicode() - u'0');
    return value;
}
