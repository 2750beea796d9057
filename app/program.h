#pragma once

#include "toolkit.h"

// The application description: the ten question windows, the result window, Form1 to start.
ApplicationDescription physicsTest();
