#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Brask {

// How saved texts become values. White space around a value is allowed
// everywhere; anything else unexpected fails (the caller then uses its
// default). Nothing depends on the device's culture.
class SavedText {
public:
    // "True" or "False" in any letter case.
    static bool TryParseBool(std::string_view text, bool& value);
    // Plain decimal integer with an optional leading sign; no group
    // separators, no fraction; out of range fails.
    static bool TryParseInt(std::string_view text, std::int32_t& value);
    static bool TryParseLong(std::string_view text, std::int64_t& value);
    // Invariant number: "." decimal point, "," group separators in the whole
    // part (ignored), exponent, leading or trailing sign, parentheses for a
    // negative value, the invariant currency sign; also NaN and
    // [+-]Infinity. Too large is infinity, too small zero.
    static bool TryParseFloat(std::string_view text, float& value);

    // The forms values are written in; each reads back to the same value.
    static std::string FromBool(bool value);
    static std::string FromFloat(float value);
    static std::string FromDouble(double value);
    // The same forms appended to a caller's buffer, building no string.
    static void AppendFloat(std::string& out, float value);
    static void AppendDouble(std::string& out, double value);
    static void AppendInteger(std::string& out, std::int64_t value);
};

}  // namespace Brask
