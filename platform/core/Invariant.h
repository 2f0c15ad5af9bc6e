#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// Culture-free number text: "." decimal point, no group separators. Floats and
// doubles print the shortest text that reads back to the same value (so
// 0.8f - 0.00000005f prints "0.79999995"), NaN as "NaN", infinities as
// "Infinity" and "-Infinity".
namespace Invariant {

std::string ToString(float value);
std::string ToString(double value);
std::string ToString(std::int64_t value);
std::string ToString(int value);
// The same texts appended to a caller's buffer, building no string.
void AppendTo(std::string& out, float value);
void AppendTo(std::string& out, double value);
// The same texts written at `to`, which has room for MaxFloatText bytes;
// answers where the text ends.
constexpr std::size_t MaxFloatText = 32;
char* PutTo(char* to, float value);
char* PutTo(char* to, double value);

// Fixed count of decimals, rounded half to even on the value's exact binary form.
std::string ToFixed(double value, int decimals);

// Parse the whole text (surrounding blanks allowed); false on anything else.
bool TryParse(std::string_view text, float& value);
bool TryParse(std::string_view text, double& value);
bool TryParse(std::string_view text, int& value);
bool TryParse(std::string_view text, std::int64_t& value);

std::string_view Trim(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::string ToLower(std::string_view text);
// Every occurrence of `from`, left to right and not overlapping, replaced by
// `to` in one pass (replaced text is not searched again); an empty `from`
// changes nothing.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to);

}  // namespace Invariant
}  // namespace Engine
