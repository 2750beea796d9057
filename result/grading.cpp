/*
 * Adds up the tallies and turns the sum into a grade, with the rounding to an integer done before
 * the division.
 */
#include "grading.h"

#include <cmath>
#include <cstdint>

double TotalWrong(const std::array<double, 10> &values)
{
    double total = values[0];
    for (std::size_t i = 1; i < values.size(); ++i)
        total += values[i];
    return total;
}

int Grade(double totalWrong)
{
    const double dividend = 20 - totalWrong;
    // floor(x + 0.5) sends a half upwards, so an odd result is taken back by one: 2.5 gives 3,
    // then 2, while 3.5 stays at 4.
    double whole = std::floor(dividend + 0.5);
    if (whole - dividend == 0.5 && std::fmod(whole, 2) != 0)
        whole -= 1;
    return static_cast<std::int32_t>(whole) / 4;
}
