#pragma once

#include <string>
#include <string_view>

namespace Tests {

// A readable name for a parameterised case, made from the case's own text:
// letters and digits stay, the signs that tell cases apart become words
// ("-05" is "Minus_05", "37.5 %" is "37_Dot_5_Percent"), anything else
// separates words; an empty text is "Empty".
std::string CaseName(std::string_view text);

}  // namespace Tests
