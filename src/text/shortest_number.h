#pragma once

#include <string>

// The shortest decimal text that reads back to the same double ("1.6543296145435822", "12",
// "1e-05"), with a full stop whatever the locale. Machine output and error messages use it so
// that no digit is lost and none is invented.
std::string ShortestNumberText(double value);
