#include "framework/save/FieldJson.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace Brask {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

size_t SequenceLength(std::string_view text, size_t at) {
    auto byte = [&](size_t i) { return static_cast<std::uint8_t>(text[i]); };
    std::uint8_t lead = byte(at);
    size_t left = text.size() - at;
    auto continuation = [&](size_t i) { return (byte(i) & 0xC0) == 0x80; };
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return left >= 2 && continuation(at + 1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (left < 3 || !continuation(at + 1) || !continuation(at + 2)) return 0;
        std::uint8_t second = byte(at + 1);
        if (lead == 0xE0 && second < 0xA0) return 0;  // overlong
        if (lead == 0xED && second >= 0xA0) return 0;  // surrogate
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (left < 4 || !continuation(at + 1) || !continuation(at + 2) || !continuation(at + 3)) return 0;
        std::uint8_t second = byte(at + 1);
        if (lead == 0xF0 && second < 0x90) return 0;  // overlong
        if (lead == 0xF4 && second >= 0x90) return 0;  // past U+10FFFF
        return 4;
    }
    return 0;
}

constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighs = 0x8080808080808080ull;

std::uint64_t Word(std::string_view text, size_t at) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + at, sizeof word);
    return word;
}

// Non-zero when a byte of the word is zero.
constexpr std::uint64_t ZeroByte(std::uint64_t word) { return (word - kOnes) & ~word & kHighs; }

// Skips eight bytes at a time while none of them needs a look: saves are
// mostly ASCII keys and numbers.
size_t SkipAscii(std::string_view text, size_t at) {
    while (at + 8 <= text.size() && (Word(text, at) & kHighs) == 0) at += 8;
    return at;
}

// The same for bytes written as they are: printable ASCII but '"' and '\\'.
size_t SkipPlainWords(std::string_view text, size_t at) {
    while (at + 8 <= text.size()) {
        const std::uint64_t word = Word(text, at);
        const std::uint64_t control = (word - kOnes * 0x20) & ~word & kHighs;
        if ((word & kHighs) | control | ZeroByte(word ^ (kOnes * '"')) | ZeroByte(word ^ (kOnes * '\\'))) break;
        at += 8;
    }
    return at;
}

}  // namespace

std::size_t FieldJson::SkipPlainAscii(std::string_view text, std::size_t at) {
    at = SkipPlainWords(text, at);
    while (at < text.size()) {
        const auto c = static_cast<std::uint8_t>(text[at]);
        if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') break;
        ++at;
    }
    return at;
}

std::size_t FieldJson::Utf8SequenceLength(std::string_view text, std::size_t at) { return SequenceLength(text, at); }

bool FieldJson::IsValidUtf8(std::string_view text) {
    for (size_t at = SkipAscii(text, 0); at < text.size(); at = SkipAscii(text, at)) {
        if (static_cast<std::uint8_t>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        size_t length = SequenceLength(text, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

std::string FieldJson::Sanitized(std::string_view text) {
    if (IsValidUtf8(text)) return std::string(text);
    std::string result;
    result.reserve(text.size() + 8);
    for (size_t at = 0; at < text.size();) {
        size_t length = SequenceLength(text, at);
        if (length == 0) {
            result += kReplacement;
            ++at;
        } else {
            result.append(text, at, length);
            at += length;
        }
    }
    return result;
}

void FieldJson::AppendString(std::string& out, std::string_view text) {
    // Bytes that are copied as they are: printable ASCII but the quote and
    // the backslash.
    static constexpr auto kPlain = [] {
        std::array<bool, 256> plain{};
        for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
        return plain;
    }();
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    size_t run = 0;  // start of the bytes copied as they are
    size_t at = 0;
    const size_t size = text.size();
    while (at < size) {
        at = SkipPlainWords(text, at);
        while (at < size && kPlain[static_cast<std::uint8_t>(text[at])]) ++at;
        if (at == size) break;
        auto c = static_cast<std::uint8_t>(text[at]);
        if (c >= 0x80) {
            size_t length = SequenceLength(text, at);
            if (length != 0) {
                at += length;
                continue;
            }
            out.append(text, run, at - run);
            out += kReplacement;
            run = ++at;
            continue;
        }
        out.append(text, run, at - run);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
        }
        run = ++at;
    }
    out.append(text, run, at - run);
    out += '"';
}

std::string FieldJson::SyntaxError(std::size_t byte) { return "JSON syntax error at byte " + std::to_string(byte); }

}  // namespace Brask
