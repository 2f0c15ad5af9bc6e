#pragma once

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

// The one way to read JSON that comes from outside the program (files, caches,
// servers, scripted input). Nothing thrown by the library escapes, and nesting
// is bounded so no later walk over the tree can run out of stack.
class UntrustedJson {
public:
    static constexpr std::size_t MaxDepth = 512;
    static constexpr std::size_t QuoteBytes = 80;

    // Fills `document`, or leaves it null and answers why ("syntax error at
    // byte 12", "nested deeper than 512 levels at byte 600", ...). With
    // `comments`, /* */ and // comments count as white space.
    static std::optional<std::string> Parse(std::string_view text, nlohmann::json& document,
                                            std::size_t maxDepth = MaxDepth, bool comments = false);
    static std::optional<std::string> Parse(std::string_view text, nlohmann::ordered_json& document,
                                            std::size_t maxDepth = MaxDepth, bool comments = false);

    // A value's compact text cut to maxBytes ("..." marks the cut), for messages.
    static std::string Quote(const nlohmann::json& value, std::size_t maxBytes = QuoteBytes);
    static std::string Quote(const nlohmann::ordered_json& value, std::size_t maxBytes = QuoteBytes);

    // The first maxBytes of a text (whole UTF-8 characters; "..." marks a cut).
    static std::string Prefix(std::string_view text, std::size_t maxBytes = QuoteBytes);

    // The library's message without its "[json.exception...] " tag, cut to QuoteBytes.
    static std::string Reason(const std::exception& error);

    // A JSON number as a float. A number beyond the float range stops at the
    // largest float (the plain conversion is undefined there); a value that is
    // no number throws the library's type error, as its own conversion does.
    static float Float(const nlohmann::json& number);
};

}  // namespace Engine
