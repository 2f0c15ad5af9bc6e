#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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
    // hold twice the text's size + EscapeSlack bytes.
    static char* TryPutPrintableEscaped(char* to, std::string_view text);

    // True when the text is one JSON value exactly as the library's compact
    // writer writes it back after reading it (no spaces, no escapes it would
    // not write, numbers in its form, no repeated keys), so it can be copied
    // instead of read and written again. False when unsure.
    static bool IsAsWritten(std::string_view text);
};

}  // namespace Engine
