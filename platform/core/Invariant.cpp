#include "platform/core/Invariant.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <system_error>
#include <type_traits>

namespace Engine::Invariant {

namespace {

__extension__ using Wide = unsigned __int128;

constexpr std::uint64_t kPowersOfTen[] = {1ull,
                                          10ull,
                                          100ull,
                                          1000ull,
                                          10000ull,
                                          100000ull,
                                          1000000ull,
                                          10000000ull,
                                          100000000ull,
                                          1000000000ull,
                                          10000000000ull,
                                          100000000000ull,
                                          1000000000000ull,
                                          10000000000000ull,
                                          100000000000000ull,
                                          1000000000000000ull,
                                          10000000000000000ull,
                                          100000000000000000ull,
                                          1000000000000000000ull,
                                          10000000000000000000ull};

// The range of p-decimal numbers (as integers) between the bounds low and
// high (in units of 2^-s), the value's own p-decimal integer part and the
// rest below it (in units of 2^-s); U holds the products.
struct ScaledBounds {
    std::uint64_t first, last, whole, rest;
};

template <typename U>
ScaledBounds Scale(std::uint64_t low, std::uint64_t middle, std::uint64_t high, bool inclusive, int s,
                   std::uint64_t scale) {
    const U mask = (U{1} << s) - 1;
    const U lowScaled = U{low} * scale, highScaled = U{high} * scale, exact = U{middle} * scale;
    return {static_cast<std::uint64_t>(inclusive ? (lowScaled + mask) >> s : (lowScaled >> s) + 1),
            static_cast<std::uint64_t>(inclusive ? highScaled >> s : (highScaled - 1) >> s),
            static_cast<std::uint64_t>(exact >> s), static_cast<std::uint64_t>(exact & mask)};
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the digits of `value` ending just before `end`; answers where they start.
char* PutDigitsBackwards(char* end, std::uint64_t value) {
    while (value >= 100) {
        const auto pair = static_cast<std::size_t>(value % 100) * 2;
        value /= 100;
        *--end = kDigitPairs[pair + 1];
        *--end = kDigitPairs[pair];
    }
    if (value >= 10) {
        const auto pair = static_cast<std::size_t>(value) * 2;
        *--end = kDigitPairs[pair + 1];
        *--end = kDigitPairs[pair];
    } else {
        *--end = static_cast<char>('0' + value);
    }
    return end;
}

// The eight decimal digits of a value below 10^8 (leading zeros kept), one
// a byte, the first in the lowest byte: the halves, quarters and digits are
// split in all lanes of one word at once, with multiplies instead of
// divisions (each exact for the lane's range).
constexpr std::uint64_t EightDigitValues(std::uint32_t value) {
    std::uint64_t lanes = value / 10000 | std::uint64_t{value % 10000} << 32;
    const std::uint64_t hundreds = ((lanes * 10486) >> 20) & 0x0000007F0000007Full;
    lanes = hundreds | (lanes - hundreds * 100) << 16;
    const std::uint64_t tens = ((lanes * 103) >> 10) & 0x000F000F000F000Full;
    return tens | (lanes - tens * 10) << 8;
}
static_assert(EightDigitValues(12345678) == 0x0807060504030201ull);
static_assert(EightDigitValues(99999999) == 0x0909090909090909ull);
static_assert(EightDigitValues(1) == 0x0100000000000000ull);
constexpr std::uint64_t kDigitZeros = 0x3030303030303030ull;

// Writes the digits of a nonzero `value` at `to`, as whole words (room for
// 16 bytes); answers how many there are.
int PutDigits(char* to, std::uint64_t value) {
    if (value < 100000000) {
        const std::uint64_t digits = EightDigitValues(static_cast<std::uint32_t>(value));
        // The leading zeros are the low zero bytes (the last digit's byte
        // counts as one, so a zero value stays in range).
        const int zeros = std::countr_zero(digits | std::uint64_t{1} << 56) >> 3;
        const std::uint64_t text = (digits + kDigitZeros) >> (8 * zeros);
        std::memcpy(to, &text, sizeof text);
        return 8 - zeros;
    }
    if (value < 1000000000) {
        const auto head = static_cast<std::uint32_t>(value / 100000000);
        *to = static_cast<char>('0' + head);
        const std::uint64_t text = EightDigitValues(static_cast<std::uint32_t>(value - head * 100000000ull)) + kDigitZeros;
        std::memcpy(to + 1, &text, sizeof text);
        return 9;
    }
    char digits[24];
    char* const end = digits + sizeof digits;
    const char* const start = PutDigitsBackwards(end, value);
    const auto count = static_cast<std::size_t>(end - start);
    std::memcpy(to, start, count);
    return static_cast<int>(count);
}

// The shortest text of a float that reads back to it, as std::to_chars
// writes it (the fewest characters, fixed notation on a tie, the digits
// nearest the value, an even last digit on an exact tie), with the exponent
// as the managed runtime writes it. Found with exact integer arithmetic for
// the floats saves are full of (magnitudes from about 1e-11 to 8e6, whole
// numbers below 2^23 included); false for any other, which takes to_chars.
// It is several times cheaper than the general conversion, and a save-all
// writes thousands. Writes at `to` (room for MaxFloatText bytes) and answers
// the end, or null.
[[gnu::always_inline]] inline char* PutCommonFloat(char* to, float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const auto biased = static_cast<int>((bits >> 23) & 0xFF);
    // value = m * 2^e with e in [-59, -1].
    const int e = biased - 150;
    if (e < -59 || e > -1) return nullptr;
    const std::uint64_t m = (bits & 0x7FFFFF) | 0x800000;
    // The value and the bounds of the floats that read back to it, in units
    // of 2^-s: halfway to each neighbour (the lower one is nearer above a
    // power of two). An even m also owns its bounds (reading rounds to even).
    const int s = 2 - e;
    const std::uint64_t middle = 4 * m;
    const std::uint64_t low = m == 0x800000 && biased > 1 ? middle - 1 : middle - 2;
    const std::uint64_t high = middle + 2;
    const bool inclusive = (m & 1) == 0;
    // With p decimals at 10^p >= 2^s the bounds lie at least three steps
    // apart, so some p-decimal number lies between them. Up to 2^-36 the
    // products fit 64 bits.
    int p = ((s * 78913) >> 18) + 1;  // floor(s * log10(2)) + 1
    const std::uint64_t scale = kPowersOfTen[p];
    static_assert((std::uint64_t{4} << 24) * 10 < (std::uint64_t{1} << 32));
    const auto [lowest, highest, whole, rest] = s <= 36 ? Scale<std::uint64_t>(low, middle, high, inclusive, s, scale)
                                                        : Scale<Wide>(low, middle, high, inclusive, s, scale);
    // Below 4 * 2^24 * 10 at p decimals: the rest is 32-bit arithmetic,
    // whose divisions by constants are cheaper.
    const auto bottom = static_cast<std::uint32_t>(lowest), top = static_cast<std::uint32_t>(highest),
               exact = static_cast<std::uint32_t>(whole);
    // One decimal fewer while some number of the range ends in a zero:
    // while the range's top, cut short by one more digit, still reaches its
    // bottom. `last` is the top at p - dropped decimals, `divisor` the unit
    // of the dropped digits (neither product passes the top). The value
    // itself at p - dropped decimals, `digits`, is rounded below. Most floats
    // drop a digit or two: those are settled with constant divisors (a
    // multiply; a divisor known only at run time is a slow division).
    std::uint32_t last, divisor, digits;
    int dropped;
    const std::uint32_t tens = top / 10, hundreds = top / 100;
    if (tens * 10 < bottom) {
        last = top, divisor = 1, dropped = 0, digits = exact;
    } else if (hundreds * 100 < bottom) {
        last = tens, divisor = 10, dropped = 1, digits = exact / 10;
    } else {
        last = hundreds, divisor = 100, dropped = 2;
        for (;;) {
            const std::uint32_t shorter = last / 10;
            if (shorter * divisor * 10 < bottom) break;
            last = shorter;
            divisor *= 10;
            ++dropped;
        }
        digits = dropped == 2 ? exact / 100 : exact / divisor;
    }
    p -= dropped;
    // Rounded to the nearest (ties to even), then kept within the range. The
    // dropped digits weigh against half a unit first; the rest below them
    // (under one of their units) only decides when they fall just at or
    // below it.
    const std::uint32_t twice = 2 * (exact - digits * divisor);
    const std::uint64_t half = std::uint64_t{1} << (s - 1);
    const bool odd = (digits & 1) != 0;
    const bool up = divisor == 1 ? rest > half || (rest == half && odd)
                                 : twice > divisor || (twice == divisor && (rest != 0 || odd));
    if (up) ++digits;
    // The rounded digits never leave the range (checked over every float
    // this path takes), so they need no clamping into it.

    // The digits, then the text built in one buffer. Digits, zeros and the
    // rest are copied as whole words (the buffers have room past them).
    char digitText[32];
    const char* const digitStart = digitText;
    const int n = PutDigits(digitText, digits);
    const int exponent = -p;  // value = digits * 10^exponent
    const int scientific = n - 1 + exponent;
    const int scientificLength = n + (n > 1 ? 1 : 0) + 4;  // |scientific| < 100 here
    const int fixedLength = exponent >= 0 ? n + exponent : n + exponent > 0 ? n + 1 : 2 - exponent;
    // Copies of whole words write up to Word bytes past the text's end
    // (the text itself is at most 15 bytes): the caller's room holds them.
    static_assert(MaxFloatText >= 32);
    if ((bits >> 31) != 0) *to++ = '-';
    const auto count = static_cast<std::size_t>(n);
    constexpr std::size_t Word = 16;
    if (fixedLength <= scientificLength) {
        // At most a few zeros: a longer run would make the exponent form shorter.
        if (exponent >= 0) {
            std::memcpy(to, digitStart, Word);
            to += count;
            std::memset(to, '0', Word);
            to += exponent;
        } else if (n + exponent > 0) {
            const auto point = static_cast<std::size_t>(n + exponent);
            std::memcpy(to, digitStart, Word);
            to += point;
            *to++ = '.';
            std::memcpy(to, digitStart + point, Word);
            to += count - point;
        } else {
            std::memset(to, '0', Word);
            to[1] = '.';
            to += 2 - (n + exponent);
            std::memcpy(to, digitStart, Word);
            to += count;
        }
    } else {
        *to++ = digitStart[0];
        *to = '.';
        std::memcpy(to + 1, digitStart + 1, Word);
        to += n > 1 ? count : 0;
        *to++ = 'E';
        *to++ = scientific < 0 ? '-' : '+';
        const int magnitude = scientific < 0 ? -scientific : scientific;
        *to++ = static_cast<char>('0' + magnitude / 10);
        *to++ = static_cast<char>('0' + magnitude % 10);
    }
    return to;
}

// Exponent form like the managed runtime writes it: 1E+20, 1E-05.
// Any other float or double, through the library; apart from the common
// path so that one keeps few registers.
template <typename F>
[[gnu::noinline]] char* PutLibraryFloatText(char* to, F value) {
    auto put = [&to](std::string_view text) {
        std::memcpy(to, text.data(), text.size());
        to += text.size();
    };
    if (std::isnan(value)) {
        put("NaN");
        return to;
    }
    if (std::isinf(value)) {
        put(value > 0 ? "Infinity" : "-Infinity");
        return to;
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    if (e == std::string_view::npos) {
        put(text);
        return to;
    }
    put(text.substr(0, e));
    *to++ = 'E';
    std::string_view exponent = text.substr(e + 1);
    char sign = '+';
    if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+')) {
        sign = exponent.front();
        exponent.remove_prefix(1);
    }
    *to++ = sign;
    if (exponent.size() < 2) *to++ = '0';
    put(exponent);
    return to;
}

template <typename F>
char* PutFloatText(char* to, F value) {
    if constexpr (std::is_same_v<F, float>) {
        if (char* end = PutCommonFloat(to, value)) return end;
    }
    return PutLibraryFloatText(to, value);
}

template <typename F>
void AppendFloatText(std::string& out, F value) {
    char text[MaxFloatText];
    out.append(text, static_cast<std::size_t>(PutFloatText(text, value) - text));
}

template <typename F>
std::string FloatText(F value) {
    std::string text;
    AppendFloatText(text, value);
    return text;
}

template <typename F>
bool ParseFloat(std::string_view text, F& value) {
    text = Trim(text);
    if (text.empty()) return false;
    if (text.front() == '+') text.remove_prefix(1);
    if (text == "NaN") { value = std::numeric_limits<F>::quiet_NaN(); return true; }
    if (text == "Infinity") { value = std::numeric_limits<F>::infinity(); return true; }
    if (text == "-Infinity") { value = -std::numeric_limits<F>::infinity(); return true; }
    F parsed{};
    auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

template <typename I>
bool ParseInt(std::string_view text, I& value) {
    text = Trim(text);
    if (text.empty()) return false;
    if (text.front() == '+') text.remove_prefix(1);
    I parsed{};
    auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
    value = parsed;
    return true;
}
}  // namespace

std::string ToString(float value) { return FloatText(value); }
void AppendTo(std::string& out, float value) { AppendFloatText(out, value); }
void AppendTo(std::string& out, double value) { AppendFloatText(out, value); }
char* PutTo(char* to, float value) { return PutFloatText(to, value); }
char* PutTo(char* to, double value) { return PutFloatText(to, value); }
std::string ToString(double value) { return FloatText(value); }
std::string ToString(std::int64_t value) { return std::to_string(value); }
std::string ToString(int value) { return std::to_string(value); }

std::string ToFixed(double value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (decimals < 0) decimals = 0;
    char buffer[512];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc()) return FloatText(value);
    std::string text(buffer, result.ptr);
    if (text.find_first_not_of("-0.") == std::string::npos && text[0] == '-') text.erase(0, 1);
    return text;
}

bool TryParse(std::string_view text, float& value) { return ParseFloat(text, value); }
bool TryParse(std::string_view text, double& value) { return ParseFloat(text, value); }
bool TryParse(std::string_view text, int& value) { return ParseInt(text, value); }
bool TryParse(std::string_view text, std::int64_t& value) { return ParseInt(text, value); }

std::string_view Trim(std::string_view text) {
    const char* blanks = " \t\r\n\f\v";
    auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return result;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    size_t at = text.find(from);
    if (at == std::string::npos) return;
    std::string result;
    result.reserve(text.size());
    size_t copied = 0;
    for (; at != std::string::npos; at = text.find(from, copied)) {
        result.append(text, copied, at - copied);
        result.append(to);
        copied = at + from.size();
    }
    result.append(text, copied, std::string::npos);
    text = std::move(result);
}

}  // namespace Engine::Invariant
