#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/JsonText.h"

namespace Brask {

// Small pieces of the field-based JSON form shared by the save file and the
// save snapshot: compact output, text escaped as JSON requires and nothing
// more (non-ASCII is written as UTF-8).
class FieldJson {
public:
    static bool IsValidUtf8(std::string_view text) { return Engine::JsonText::IsValidUtf8(text); }
    // Length of the valid UTF-8 sequence starting at `at`, 0 when there is
    // none (overlong forms, surrogates and values past U+10FFFF are refused,
    // as JSON readers do).
    static std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);
    // The first position from `at` on whose byte a JSON text cannot hold as
    // it is (a quote, a backslash, a control or a non-ASCII byte), or the end.
    static std::size_t SkipPlainAscii(std::string_view text, std::size_t at);
    // Invalid UTF-8 sequences become U+FFFD.
    static std::string Sanitized(std::string_view text);
    // Appends the text as a quoted JSON string; invalid UTF-8 becomes U+FFFD
    // so the document always reads back.
    static void AppendString(std::string& out, std::string_view text);
    // The reason given for a document the JSON reader refused.
    static std::string SyntaxError(std::size_t byte);
};

}  // namespace Brask
