/*
 * Cuts saved texts into parts, reads numbers from them and writes numbers back, reusing its
 * buffers between calls. Split yields views and TryParseInt reads one strictly; ParseProperty
 * wraps it for fields where a bad value is logged and counts as 0. The builder and split buffers
 * are shared by all callers, so their content lasts until the next use.
 */
#include "items/inventory/SavedRecords.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "items/ItemsLog.h"

namespace Tundralis::SavedRecords {

// Comes back with the previous text still in it; a caller clears it first, as JoinEquipped does.
std::string& SharedTextBuilder() {
    static std::string text;
    return text;
}

std::vector<std::string_view>& SplitBuffer(int depth) {
    // Two buffers let fields be split while the list of records is still being walked. The depth
    // is the plain index, so it must be 0 or 1.
    static std::vector<std::string_view> buffers[2];
    return buffers[depth];
}

std::int32_t ParseProperty(std::string_view property, const char* failurePrefix) {
    std::int32_t value = 0;
    if (TryParseInt(property, value)) return value;
    ItemsLog::Error(failurePrefix + std::string(property));
    // Returns a literal 0 and not value, because for "12x" the parse fails after 12 has already
    // been stored there.
    return 0;
}

void Split(std::string_view text, char delimiter, std::vector<std::string_view>& parts) {
    parts.clear();
    size_t start = 0;
    while (true) {
        const size_t end = text.find(delimiter, start);
        if (end == std::string_view::npos) {
            // What follows the last delimiter is a part too, even when empty: "a|" split at '|'
            // gives "a" and "", and an empty text gives one empty part.
            parts.push_back(text.substr(start));
            return;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

bool TryParseInt(std::string_view text, std::int32_t& value) {
    if (!text.empty() && text.front() == '+') {
        // std::from_chars accepts a minus but no plus, so the plus is cut off here; the check
        // after it keeps "+-5" from passing as -5.
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false;
    }
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // Both tests are needed: a number out of range sets the error, while "12x" sets none and
    // merely stops before the end.
    return error == std::errc() && at == end;
}

void AppendInt(std::string& text, std::int64_t value) {
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run
    // out of room.
    char digits[24];
    auto [end, error] = std::to_chars(digits, digits + sizeof(digits), value);
    (void)error;
    text.append(digits, end);
}

std::int32_t RoundToInt32(float value) {
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4. Double holds both 32-bit limits
    // exactly, whereas float would turn 2147483647 into 2147483648.
    const double rounded = std::nearbyint(static_cast<double>(value));
    // Limits are applied before the cast, because converting a value outside the integer range is
    // undefined; 3e9 comes out as 2147483647.
    if (rounded >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(rounded);
}

}  // namespace Tundralis::SavedRecords
