#pragma once

#include "applicationdescription.h"

// The application description: the ten question windows, the result window, Form1 to start, and
// what the program file says of the program.
ApplicationDescription physicsTest();
