#include "framework/Guid.h"

#include "platform/core/Invariant.h"
#include "platform/core/Random.h"

namespace Brask {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads 32 digits, allowing hyphens only at the 8-4-4-4-12 group borders when
// `hyphenated` is set.
bool ReadDigits(std::string_view text, bool hyphenated, Guid& result) {
    const size_t expected = hyphenated ? 36 : 32;
    if (text.size() != expected) return false;
    size_t digit = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (hyphenated && (i == 8 || i == 13 || i == 18 || i == 23)) {
            if (text[i] != '-') return false;
            continue;
        }
        const int value = HexValue(text[i]);
        if (value < 0) return false;
        auto& byte = result.bytes[digit / 2];
        byte = static_cast<std::uint8_t>(digit % 2 == 0 ? value << 4 : byte | value);
        ++digit;
    }
    return true;
}

}  // namespace

bool Guid::TryParse(std::string_view text, Guid& result) {
    text = Engine::Invariant::Trim(text);
    Guid parsed;
    bool ok = false;
    if (text.size() == 32) {
        ok = ReadDigits(text, false, parsed);
    } else if (text.size() == 36) {
        ok = ReadDigits(text, true, parsed);
    } else if (text.size() == 38) {
        const bool braces = text.front() == '{' && text.back() == '}';
        const bool parentheses = text.front() == '(' && text.back() == ')';
        ok = (braces || parentheses) && ReadDigits(text.substr(1, 36), true, parsed);
    }
    if (ok) result = parsed;
    return ok;
}

Guid Guid::Parse(std::string_view text) {
    Guid result;
    if (!TryParse(text, result)) throw GuidFormatError("Unrecognized GUID format: '" + std::string(text) + "'");
    return result;
}

Guid Guid::NewGuid() {
    Guid result;
    for (auto& byte : result.bytes) byte = static_cast<std::uint8_t>(Engine::Random::Range(0, 256));
    result.bytes[6] = static_cast<std::uint8_t>((result.bytes[6] & 0x0F) | 0x40);  // version 4
    result.bytes[8] = static_cast<std::uint8_t>((result.bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return result;
}

std::string Guid::ToString() const {
    std::string text;
    text.reserve(36);
    AppendTo(text);
    return text;
}

void Guid::AppendTo(std::string& out) const {
    static constexpr char digits[] = "0123456789abcdef";
    char text[36];
    std::size_t at = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text[at++] = '-';
        text[at++] = digits[bytes[i] >> 4];
        text[at++] = digits[bytes[i] & 0x0F];
    }
    out.append(text, sizeof text);
}

std::array<std::uint8_t, 16> Guid::ToByteArray() const {
    std::array<std::uint8_t, 16> result = bytes;
    std::swap(result[0], result[3]);
    std::swap(result[1], result[2]);
    std::swap(result[4], result[5]);
    std::swap(result[6], result[7]);
    return result;
}

bool Guid::IsEmpty() const {
    for (auto byte : bytes)
        if (byte != 0) return false;
    return true;
}

}  // namespace Brask
