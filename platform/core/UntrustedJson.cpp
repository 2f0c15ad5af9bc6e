/*
 * Parses JSON text into either library document type and turns failures into short messages.
 * ParseAny first runs TooDeepAt, a plain scan that needs no recursion, and hands the text to the
 * library only if its nesting is within the limit. Quote and Reason both cut their text through
 * Prefix, which bounds the length of messages.
 */
#include "platform/core/UntrustedJson.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace Engine {

namespace {

// The byte (1-based, as the library counts) of the first bracket past the
// limit, or 0. Brackets inside strings do not count; a text that is not JSON
// is left to the parser to refuse.
std::size_t TooDeepAt(std::string_view text, std::size_t maxDepth, bool comments) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            // Skips the escaped byte, so \" does not end the string.
            if (c == '\\') ++at;
            else if (c == '"') inString = false;
            continue;
        }
        if (comments && c == '/' && at + 1 < text.size()) {
            if (text[at + 1] == '/') {
                // Lands on the newline, which the loop's own step then passes. Brackets and quotes
                // inside comments are thus not counted.
                at = text.find('\n', at);
                if (at == std::string_view::npos) return 0;
                continue;
            }
            if (text[at + 1] == '*') {
                at = text.find("*/", at + 2);
                if (at == std::string_view::npos) return 0;
                ++at;
                continue;
            }
        }
        switch (c) {
            case '"': inString = true; break;
            case '[':
            case '{':
                // For "[[1]]" with a limit of 1, the second bracket at index 1 answers 2.
                if (++depth > maxDepth) return at + 1;
                break;
            case ']':
            case '}':
                // Surplus closing brackets must not wrap the unsigned depth.
                if (depth > 0) --depth;
                break;
            default: break;
        }
    }
    return 0;
}

template <typename Json>
std::optional<std::string> ParseAny(std::string_view text, Json& document, std::size_t maxDepth, bool comments) {
    document = nullptr;
    if (const std::size_t at = TooDeepAt(text, maxDepth, comments))
        return "nested deeper than " + std::to_string(maxDepth) + " levels at byte " + std::to_string(at);
    try {
        document = Json::parse(text, nullptr, true, comments);
        return std::nullopt;
    } catch (const nlohmann::json::parse_error& error) {
        // This handler has to stand before the general one, because parse_error derives from
        // exception.
        document = nullptr;
        return "syntax error at byte " + std::to_string(error.byte);
    } catch (const nlohmann::json::exception& error) {
        // A number beyond the double range and the like.
        document = nullptr;
        return UntrustedJson::Reason(error);
    }
}

template <typename Json>
std::string QuoteAny(const Json& value, std::size_t maxBytes) {
    // With replace, invalid UTF-8 in a string becomes a replacement character instead of making
    // dump throw. The whole value is written out before the cut, so the cost follows its full
    // size.
    return UntrustedJson::Prefix(value.dump(-1, ' ', false, Json::error_handler_t::replace), maxBytes);
}

}  // namespace

std::optional<std::string> UntrustedJson::Parse(std::string_view text, nlohmann::json& document, std::size_t maxDepth,
                                                bool comments) {
    return ParseAny(text, document, maxDepth, comments);
}

std::optional<std::string> UntrustedJson::Parse(std::string_view text, nlohmann::ordered_json& document,
                                                std::size_t maxDepth, bool comments) {
    return ParseAny(text, document, maxDepth, comments);
}

std::string UntrustedJson::Quote(const nlohmann::json& value, std::size_t maxBytes) { return QuoteAny(value, maxBytes); }

std::string UntrustedJson::Quote(const nlohmann::ordered_json& value, std::size_t maxBytes) {
    return QuoteAny(value, maxBytes);
}

// In "aé" (bytes 61 C3 A9) cut to 2, byte 2 is a continuation byte, so the end moves back to 1 and
// the result is "a...". The dots come on top of maxBytes.
std::string UntrustedJson::Prefix(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    std::size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;  // whole UTF-8 characters
    return std::string(text.substr(0, end)) + "...";
}

std::string UntrustedJson::Reason(const std::exception& error) {
    std::string text = error.what();
    if (text.starts_with("[json.exception.")) {
        const std::size_t end = text.find("] ");
        // Turns "[json.exception.type_error.302] type must be number" into "type must be number";
        // a text without the closing mark stays whole.
        if (end != std::string::npos) text.erase(0, end + 2);
    }
    return Prefix(text, QuoteBytes);
}

float UntrustedJson::Float(const nlohmann::json& number) {
    const double wide = number.get<double>();
    constexpr double largest = static_cast<double>(std::numeric_limits<float>::max());
    // Clamped while still a double, before the narrowing: 1e300 becomes about 3.4e38, and -1e300
    // its negative.
    return static_cast<float>(wide > largest ? largest : wide < -largest ? -largest : wide);
}

}  // namespace Engine
