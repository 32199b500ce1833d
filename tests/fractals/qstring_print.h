#pragma once
// Readable QString values in test failure messages: every test program now
// gets them from the shared printers.
#include "tests/support/qtprinters.h"
