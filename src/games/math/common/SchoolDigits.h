#pragma once

#include <string>
#include <vector>

// The numbers from 0, at least to 9, as the school books of the language played write them: in the
// language's own digits, or in 0 to 9 where its schools teach those, as Tamil schools do.
std::vector<std::string> SchoolDigits();
