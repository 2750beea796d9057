#include "tally.h"

#include <QChar>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

// ParseTally fed with any text: it must never crash, hang or read past the text, and wherever the
// reading rules of tally text fix the value it must give that value. The rules: leading blanks
// are skipped; the longest run of the digits 0 to 9 that follows is the number, and whatever
// follows the run is ignored; text that does not begin with such a digit after its blanks reads
// as 0. They leave open a sign, a decimal point or comma, an exponent, white space other than
// the leading blanks, digits of other scripts and runs of more digits than a double holds
// exactly: for such text only the first demand holds.

namespace {

// Every whole number of up to 15 decimal digits is exact in a double.
constexpr qsizetype ExactDigits = 15;

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// In place of the first digit, these make the value a matter left open.
bool openAtStart(QChar c)
{
    return c == u'+' || c == u'-' || c == u'.' || c == u',' || c.isSpace() || c.isDigit();
}

// Right after the digits, these make the value a matter left open.
bool openAfterDigits(QChar c)
{
    return c == u'.' || c == u',' || c == u'e' || c == u'E' || c.isSpace() || c.isDigit();
}

// The value the rules give the text, or nothing where they leave it open.
std::optional<double> ruledValue(QStringView text)
{
    qsizetype position = 0;
    while (position < text.size() && text[position] == u' ')
        ++position;
    if (position == text.size())
        return 0.0;
    if (!isDigit(text[position])) {
        if (openAtStart(text[position]))
            return std::nullopt;
        return 0.0;
    }
    std::string digits;
    for (; position < text.size() && isDigit(text[position]); ++position)
        digits += char(text[position].unicode());
    if (qsizetype(digits.size()) > ExactDigits)
        return std::nullopt;
    if (position < text.size() && openAfterDigits(text[position]))
        return std::nullopt;
    return double(std::strtoll(digits.c_str(), nullptr, 10));
}

void check(QStringView text)
{
    const double value = ParseTally(text);
    const std::optional<double> expected = ruledValue(text);
    if (expected && value != *expected) {
        std::fprintf(stderr, "ParseTally(\"%s\") gave %.17g instead of %.17g\n",
                     text.toString().toUtf8().constData(), value, *expected);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The bytes as UTF-8, the way the corpus files read.
    check(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    // The same bytes as UTF-16 code units, lone surrogates included, in a buffer of exactly their
    // length, so that a read past the text is caught.
    std::vector<char16_t> units(size / 2);
    if (!units.empty())
        std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    check(QStringView(units.data(), qsizetype(units.size())));
    return 0;
}
