/*
 * Checks and repairs UTF-8 around the engine's JSON text helpers. The scanning and quoting are
 * forwarded there, while the repair loop walks the text sequence by sequence with the same length
 * check.
 */
#include "framework/save/FieldJson.h"

#include "platform/core/JsonText.h"

namespace Brask {

namespace {
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
}  // namespace

std::size_t FieldJson::SkipPlainAscii(std::string_view text, std::size_t at) {
    return Engine::JsonText::SkipPlainAscii(text, at);
}

std::size_t FieldJson::Utf8SequenceLength(std::string_view text, std::size_t at) {
    return Engine::JsonText::Utf8SequenceLength(text, at);
}


std::string FieldJson::Sanitized(std::string_view text) {
    if (IsValidUtf8(text)) return std::string(text);
    std::string result;
    // A replaced byte grows from one byte to three, so the spare 8 covers four broken bytes before
    // the string must grow.
    result.reserve(text.size() + 8);
    for (size_t at = 0; at < text.size();) {
        size_t length = Utf8SequenceLength(text, at);
        if (length == 0) {
            result += kReplacement;
            // Only one byte is skipped, so E2 82 followed by 'A' gives two replacements and keeps
            // the 'A'.
            ++at;
        } else {
            result.append(text, at, length);
            at += length;
        }
    }
    return result;
}

void FieldJson::AppendString(std::string& out, std::string_view text) {
    // The save file has always replaced each byte that starts no valid sequence.
    Engine::JsonText::AppendString(out, text, Engine::JsonText::BrokenUtf8::PerByte);
}

std::string FieldJson::SyntaxError(std::size_t byte) { return "JSON syntax error at byte " + std::to_string(byte); }

}  // namespace Brask
