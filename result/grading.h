#pragma once

#include <array>

// The sum of the ten values read back, added left to right in double precision.
double TotalWrong(const std::array<double, 10> &values);

// (20 - TotalWrong) as a 32-bit integer (a half to the even neighbour), divided by 4 with the
// quotient truncated toward zero: 5 for no wrong answer, 0 for 17 to 23, negative from 24 on.
int Grade(double totalWrong);
