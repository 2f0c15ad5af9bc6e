#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine {

// JSON text written straight into a caller's buffer, without a document tree:
// compact, non-ASCII kept as UTF-8, quotes, backslashes and controls escaped
// as the JSON library's writer escapes them. Documents written every few
// seconds on the frame (preferences, analytics events, the save) use it so
// they cost no allocation once their buffer has grown.
class JsonText {
public:
    // Where a text holds broken UTF-8, what becomes one U+FFFD.
    enum class BrokenUtf8 {
        // Each broken sequence: a lead byte and the continuation bytes that
        // fit it; the byte that broke it starts anew (the JSON library's rule).
        PerSequence,
        // Each byte that starts no whole valid sequence (the save file's rule).
        PerByte,
    };

    // Appends the text as a quoted JSON string.
    static void AppendString(std::string& out, std::string_view text, BrokenUtf8 rule);
    static void AppendInteger(std::string& out, std::int64_t value);
    // The JSON library's form of a double ("0.0", "1.5", "1e+21"); a value
    // that is not finite is written "null", as the library does.
    static void AppendNumber(std::string& out, double value);

    // Length of the valid UTF-8 sequence starting at `at`, 0 when there is
    // none (overlong forms, surrogates and values past U+10FFFF are refused,
    // as JSON readers do).
    static std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);
    // An ASCII text, the usual one, is settled inline (with SSE2).
    static bool IsValidUtf8(std::string_view text);
    // The first position from `at` on whose byte a JSON text cannot hold as
    // it is (a quote, a backslash, a control or a non-ASCII byte), or the end.
    static std::size_t SkipPlainAscii(std::string_view text, std::size_t at);

    // The length of the text's escaped form (without its quotes) when every
    // byte is printable ASCII, so only quotes and backslashes take an escape
    // (a record kept as text); npos when a control or non-ASCII byte is in it
    // (then AppendString is the way).
    static constexpr std::size_t NotPrintable = static_cast<std::size_t>(-1);
    static std::size_t PrintableEscapedSize(std::string_view text);
    // Writes that escaped form at `to` and answers where it ends. The room
    // must hold PrintableEscapedSize(text) + EscapeSlack bytes: up to
    // EscapeSlack bytes after the end may be overwritten.
    static constexpr std::size_t EscapeSlack = 8;
    static char* PutPrintableEscaped(char* to, std::string_view text);
    // The same in one pass over the text, checking its bytes as they are
    // copied: null when a control or non-ASCII byte is in it (the bytes
    // written by then are left for the caller to overwrite). The room must
    // hold twice the text's size + EscapeSlack bytes. Inline with SSE2: a
    // save writes tens of thousands of values through it.
    static char* TryPutPrintableEscaped(char* to, std::string_view text);

    // True when the text is one JSON value exactly as the library's compact
    // writer writes it back after reading it (no spaces, no escapes it would
    // not write, numbers in its form, no repeated keys), so it can be copied
    // instead of read and written again. False when unsure.
    static bool IsAsWritten(std::string_view text);

private:
    // IsValidUtf8 past the ASCII check.
    static bool IsValidUtf8Beyond(std::string_view text);
    // TryPutPrintableEscaped a byte at a time, for the texts too short for
    // its word checks: null at a control or non-ASCII byte.
    static char* TryPutPrintableEscapedBytes(char* to, std::string_view text) {
        for (const char c : text) {
            const auto byte = static_cast<std::uint8_t>(c);
            if (byte < 0x20 || byte >= 0x80) return nullptr;
            if (c == '"' || c == '\\') *to++ = '\\';
            *to++ = c;
        }
        return to;
    }
#if defined(__SSE2__)
    static std::uint64_t LoadWord(const char* bytes) {
        std::uint64_t word;
        std::memcpy(&word, bytes, sizeof word);
        return word;
    }
    // Bit i set when byte i is a control or not ASCII (both below a space as
    // signed bytes); then the same for quotes and backslashes.
    static unsigned OddLanes(__m128i block) {
        return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(block, _mm_set1_epi8(' '))));
    }
    static unsigned QuoteLanes(__m128i block) {
        return static_cast<unsigned>(_mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('"')), _mm_cmpeq_epi8(block, _mm_set1_epi8('\\')))));
    }
    // Writes `count` low bytes of `word` at `to`, a backslash before each
    // byte whose bit is set in `marks` (bit i for byte i; the word's bytes
    // from there on written again one place later); answers the end.
    static char* PutMarkedWord(char* to, std::uint64_t word, unsigned marks, std::size_t count) {
        std::memcpy(to, &word, sizeof word);
        std::size_t shift = 0;
        while (marks != 0) {
            const auto byte = static_cast<std::size_t>(__builtin_ctz(marks));
            marks &= marks - 1;
            to[byte + shift] = '\\';
            ++shift;
            const std::uint64_t rest = word >> (8 * byte);
            std::memcpy(to + byte + shift, &rest, sizeof rest);
        }
        return to + count + shift;
    }
    // Sixteen bytes with quotes at `from` (bit i of `marks` for byte i),
    // each marked byte after a backslash; answers the end. Writes up to 32
    // bytes. A record's text has a few quotes in each block: where the
    // processor shuffles bytes, each half is one shuffle from a table,
    // whatever its quotes, else each quote moves the rest of its word on.
    static char* PutMarkedBlock(char* to, const char* from, unsigned marks);
#endif
};

#if defined(__SSE2__)
inline bool JsonText::IsValidUtf8(std::string_view text) {
    const std::size_t size = text.size();
    const char* const from = text.data();
    if (size >= 16) {
        unsigned high = 0;
        for (std::size_t at = 0; at + 16 <= size; at += 16)
            high |= static_cast<unsigned>(_mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at))));
        high |= static_cast<unsigned>(_mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + size - 16))));
        if (high == 0) return true;
    } else if (size >= 8) {
        if (((LoadWord(from) | LoadWord(from + size - 8)) & 0x8080808080808080ull) == 0) return true;
    } else {
        bool ascii = true;
        for (std::size_t at = 0; at < size; ++at) ascii &= static_cast<std::uint8_t>(from[at]) < 0x80;
        if (ascii) return true;
    }
    return IsValidUtf8Beyond(text);
}

// Sixteen bytes are checked and their quotes found in a few instructions and
// a plain block is copied in one store; a block with quotes is written as two
// words, each quote's backslash put in by moving the rest of the word on.
[[gnu::always_inline]] inline char* JsonText::TryPutPrintableEscaped(char* to, std::string_view text) {
    const std::size_t size = text.size();
    const char* const from = text.data();
    if (size >= 16) {
        std::size_t at = 0;
        for (; at + 16 <= size; at += 16) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at));
            if (OddLanes(block) != 0) return nullptr;
            const unsigned marks = QuoteLanes(block);
            if (marks == 0) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to), block);
                to += 16;
                continue;
            }
            to = PutMarkedBlock(to, from + at, marks);
        }
        const std::size_t rest = size - at;
        if (rest == 0) return to;
        // The rest as the top of the last sixteen bytes, checked whole.
        const __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + size - 16));
        if (OddLanes(last) != 0) return nullptr;
        const unsigned marks = QuoteLanes(last) >> (16 - rest);
        if (rest <= 8) return PutMarkedWord(to, LoadWord(from + size - 8) >> (8 * (8 - rest)), marks, rest);
        to = PutMarkedWord(to, LoadWord(from + at), marks & 0xFF, 8);
        return PutMarkedWord(to, LoadWord(from + size - 8) >> (8 * (16 - rest)), marks >> 8, rest - 8);
    }
    if (size >= 8) {
        // Two overlapping words settle a number's text in one test.
        const std::uint64_t low = LoadWord(from), high = LoadWord(from + size - 8);
        const __m128i both = _mm_set_epi64x(static_cast<long long>(high), static_cast<long long>(low));
        if (OddLanes(both) != 0) return nullptr;
        const unsigned marks = QuoteLanes(both);
        if (marks == 0) {
            std::memcpy(to, &low, sizeof low);
            std::memcpy(to + size - 8, &high, sizeof high);
            return to + size;
        }
        to = PutMarkedWord(to, low, marks & 0xFF, 8);
        if (size == 8) return to;
        return PutMarkedWord(to, high >> (8 * (16 - size)), (marks >> 8) >> (16 - size), size - 8);
    }
    if (size >= 4) {
        // Two overlapping halves; the lanes past them are not the text's.
        std::uint32_t low, high;
        std::memcpy(&low, from, 4);
        std::memcpy(&high, from + size - 4, 4);
        const __m128i both = _mm_set_epi64x(0, static_cast<long long>(low | (std::uint64_t{high} << 32)));
        if ((OddLanes(both) & 0xFF) != 0) return nullptr;
        if ((QuoteLanes(both) & 0xFF) == 0) {
            std::memcpy(to, &low, 4);
            std::memcpy(to + size - 4, &high, 4);
            return to + size;
        }
    }
    return TryPutPrintableEscapedBytes(to, text);
}
#endif

}  // namespace Engine
