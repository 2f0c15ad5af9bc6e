/*
 * Converts between saved texts and bools, integers and floats without consulting a locale. The
 * integer parsers share one template, while the float parser first tries the named values and then
 * rebuilds the text as a plain number for std::from_chars. Each parser writes its output when it
 * succeeds and leaves it untouched on failure, so a caller can preset a default. The writers
 * append to a caller's buffer or return a string, mostly through the engine's invariant
 * formatting.
 */
#include "framework/save/SavedText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "platform/core/Invariant.h"

namespace Brask {

namespace {

// Two bytes in UTF-8, so it is matched as a prefix and skipped by its size, not compared as one
// char.
constexpr std::string_view kCurrencySign = "\xC2\xA4";  // the invariant culture's

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Same blanks as the engine's invariant trim: space and \t through \r.
std::string_view TrimWhite(std::string_view text) { return Engine::Invariant::Trim(text); }

// One sign may lead, and a digit must follow it directly: "-5" parses, "- 5" and "+" do not.
template <typename I>
bool ParseInteger(std::string_view text, I& value) {
    text = TrimWhite(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !IsDigit(text.front())) return false;
    // Accumulate negatively so the minimum fits.
    I result = 0;
    for (char c : text) {
        if (!IsDigit(c)) return false;
        I digit = static_cast<I>(c - '0');
        // Tests before multiplying, as signed overflow would be undefined. For 32 bits with
        // -214748364 so far, digit 8 gives the bound -214748364 and passes, ending at -2147483648;
        // digit 9 gives -214748363 and fails.
        if (result < (std::numeric_limits<I>::min() + digit) / 10) return false;
        result = static_cast<I>(result * 10 - digit);
    }
    if (!negative) {
        // "2147483648" without a minus gets this far in 32 bits, but the minimum has no positive
        // counterpart.
        if (result == std::numeric_limits<I>::min()) return false;
        result = static_cast<I>(-result);
    }
    value = result;
    return true;
}

// Expects trimmed text. A sign before NaN is accepted and has no effect.
bool ParseSpecialFloat(std::string_view text, float& value) {
    using Engine::Invariant::EqualsIgnoreCase;
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (EqualsIgnoreCase(text, "NaN")) {
        value = std::numeric_limits<float>::quiet_NaN();
        return true;
    }
    if (EqualsIgnoreCase(text, "Infinity")) {
        value = negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
        return true;
    }
    return false;
}

}  // namespace

bool SavedText::TryParseBool(std::string_view text, bool& value) {
    text = TrimWhite(text);
    if (Engine::Invariant::EqualsIgnoreCase(text, "True")) {
        value = true;
        return true;
    }
    if (Engine::Invariant::EqualsIgnoreCase(text, "False")) {
        value = false;
        return true;
    }
    return false;
}

bool SavedText::TryParseInt(std::string_view text, std::int32_t& value) { return ParseInteger(text, value); }
bool SavedText::TryParseLong(std::string_view text, std::int64_t& value) { return ParseInteger(text, value); }

bool SavedText::TryParseFloat(std::string_view text, float& value) {
    std::string_view trimmed = TrimWhite(text);
    if (ParseSpecialFloat(trimmed, value)) return true;

    size_t at = 0;
    auto atEnd = [&] { return at >= text.size(); };
    auto startsWith = [&](std::string_view part) { return text.substr(at).starts_with(part); };

    bool negative = false, sign = false, parens = false, currency = false;
    // Leading part: white space, one sign or "(", one currency sign.
    while (!atEnd()) {
        char c = text[at];
        // After a sign, blanks are refused until the currency sign has come: "-¤ 5" goes on, "- 5"
        // stops here and fails for want of digits.
        if (IsWhite(c) && !(sign && !currency)) {
            ++at;
        } else if (!sign && (c == '+' || c == '-')) {
            sign = true;
            negative = c == '-';
            ++at;
        } else if (!sign && c == '(') {
            // The parenthesis counts as the sign, so "(5-)" is refused later on.
            sign = parens = negative = true;
            ++at;
        } else if (!currency && startsWith(kCurrencySign)) {
            currency = true;
            at += kCurrencySign.size();
        } else {
            break;
        }
    }

    // Digits with group separators, then the fraction.
    std::string number;
    number.reserve(text.size() + 2);
    if (negative) number += '-';
    bool digits = false, point = false, exponentNegative = false, integerPartZero = true;
    long long exponent = 0;
    while (!atEnd()) {
        char c = text[at];
        if (IsDigit(c)) {
            digits = true;
            if (!point && c != '0') integerPartZero = false;
            number += c;
        } else if (c == '.' && !point) {
            point = true;
            // Group sizes are not checked: "1,234.5" becomes 1234.5, and "1,2,3" becomes 123.
            number += c;
        } else if (c == ',' && digits && !point) {
            // group separator: ignored
        } else {
            break;
        }
        ++at;
    }
    // One digit on either side of the point is enough: ".5" and "5." pass, "." does not.
    if (!digits) return false;
    if (!atEnd() && (text[at] == 'e' || text[at] == 'E')) {
        size_t mark = at++;
        bool expNegative = false;
        if (!atEnd() && (text[at] == '+' || text[at] == '-')) expNegative = text[at++] == '-';
        if (!atEnd() && IsDigit(text[at])) {
            number += 'e';
            if (expNegative) number += '-';
            while (!atEnd() && IsDigit(text[at])) {
                number += text[at];
                // Growth stops once six digits are reached, so a long exponent cannot overflow.
                // The full digits are in `number`; this copy only serves the zero test below.
                if (exponent < 100000) exponent = exponent * 10 + (text[at] - '0');
                ++at;
            }
            exponentNegative = expNegative;
        } else {
            at = mark;  // not an exponent; the rest must still be a valid ending
        }
    }

    // Trailing part: white space, a sign when none led, ")" closing "(", one
    // currency sign.
    while (!atEnd()) {
        char c = text[at];
        if (IsWhite(c) || c == '\0') {
            ++at;
        } else if (!sign && (c == '+' || c == '-')) {
            sign = true;
            negative = c == '-';
            // The sign is known only after the digits here, so it goes in front: "5-" becomes
            // "-5".
            if (negative) number.insert(number.begin(), '-');
            ++at;
        } else if (parens && c == ')') {
            parens = false;
            ++at;
        } else if (!currency && startsWith(kCurrencySign)) {
            currency = true;
            at += kCurrencySign.size();
        } else {
            return false;
        }
    }
    // Still set when "(" was never closed.
    if (parens) return false;

    float parsed = 0.0f;
    // from_chars takes no leading plus, which is why a "+" was never copied into `number`.
    auto result = std::from_chars(number.data(), number.data() + number.size(), parsed);
    if (result.ptr != number.data() + number.size()) return false;
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars reports both ends of the range with the same error and leaves `parsed` alone,
        // so the end is told from the text: "1e-50" has a negative exponent and gives 0, "1e50"
        // gives infinity. A zero whole part without an exponent also counts as too small.
        bool underflow = exponentNegative ? true : (integerPartZero && exponent == 0);
        float magnitude = underflow ? 0.0f : std::numeric_limits<float>::infinity();
        parsed = negative ? -magnitude : magnitude;
    } else if (result.ec != std::errc()) {
        return false;
    }
    value = parsed;
    return true;
}

void SavedText::AppendFloat(std::string& out, float value) { Engine::Invariant::AppendTo(out, value); }
void SavedText::AppendDouble(std::string& out, double value) { Engine::Invariant::AppendTo(out, value); }

void SavedText::AppendInteger(std::string& out, std::int64_t value) {
    // The longest value, the 64-bit minimum, takes 20 characters, so to_chars cannot run out of
    // room and its error needs no check.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    // By length: a pair of pointers takes the general replace, twice the instructions.
    out.append(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

std::string SavedText::FromBool(bool value) { return value ? "True" : "False"; }
std::string SavedText::FromFloat(float value) { return Engine::Invariant::ToString(value); }
std::string SavedText::FromDouble(double value) { return Engine::Invariant::ToString(value); }

}  // namespace Brask
