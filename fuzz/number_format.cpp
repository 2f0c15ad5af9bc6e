// The number and time-span formatter. The input is one kind byte, eight value
// bytes and the format. Any format gives a text or a FormatError; a standard
// number format gives only the characters a number may hold, and the
// round-trip formats read back to the same value.
#include <cmath>
#include <cstring>
#include <type_traits>

#include "framework/FormatError.h"
#include "framework/TextFormat.h"
#include "fuzz/support/FuzzSupport.h"
#include "platform/core/Invariant.h"

namespace {

using Brask::TextFormat;

bool IsStandard(std::string_view format) {
    if (format.empty()) return true;
    if (format.size() > 3 || std::string_view("GgDdFfNnPpEeRr").find(format[0]) == std::string_view::npos) return false;
    for (char c : format.substr(1))
        if (c < '0' || c > '9') return false;
    return true;
}

bool OnlyNumberCharacters(std::string_view text) {
    if (text == "NaN" || text == "Infinity" || text == "-Infinity") return true;
    return !text.empty() && text.find_first_not_of("0123456789.,-+Ee %") == std::string_view::npos;
}

bool OnlySpanCharacters(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789:.-") == std::string_view::npos;
}

void CheckNumberText(const std::string& text, bool standard) {
    if (standard) Fuzz::Check(OnlyNumberCharacters(text), "a standard number format wrote other characters", text);
}

// A float or double from the input's bits: a standard format writes a
// number's characters, the round-trip forms read back to the same value.
template <typename Real>
void CheckReal(std::uint64_t bits, std::string_view format, bool standard) {
    Real value = 0;
    std::memcpy(&value, &bits, sizeof value);
    const std::string text = std::is_same_v<Real, float> ? TextFormat::FormatSingle(static_cast<float>(value), format)
                                                         : TextFormat::FormatDouble(static_cast<double>(value), format);
    CheckNumberText(text, standard);
    Real back = 0;
    if ((format == "R" || format.empty()) && std::isfinite(value))
        Fuzz::Check(Engine::Invariant::TryParse(text, back) && back == value,
                    "a round-trip text reads as another value", text);
}

}  // namespace

FUZZ_TARGET(data, size) {
    if (size < 9) return 0;
    std::uint64_t bits = 0;
    std::memcpy(&bits, data + 1, sizeof bits);
    const std::string_view format = Fuzz::Text(data + 9, size - 9);
    const bool standard = IsStandard(format);
    try {
        switch (data[0] % 5) {
            case 0: CheckNumberText(TextFormat::FormatInteger(static_cast<std::int64_t>(bits), format), standard); break;
            case 1: CheckNumberText(TextFormat::FormatUnsigned(bits, format), standard); break;
            case 2: CheckReal<float>(bits, format, standard); break;
            case 3: CheckReal<double>(bits, format, standard); break;
            default: {
                const std::string text = TextFormat::FormatTimeSpan(Brask::TimeSpan(static_cast<std::int64_t>(bits)), format);
                if (format.size() <= 1)
                    Fuzz::Check(OnlySpanCharacters(text), "a standard span format wrote other characters", text);
                break;
            }
        }
    } catch (const Brask::FormatError&) {
        // A format the value cannot take.
    }
    return 0;
}
