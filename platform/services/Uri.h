#pragma once

#include <string>
#include <string_view>

namespace Engine {

class Uri {
public:
    // Percent-encodes every byte but the unreserved letters, digits and "-._~",
    // so any text is safe as a query value or path segment.
    static std::string EscapeDataString(std::string_view text);
    // Joins a base address and a relative path with exactly one "/".
    static std::string Combine(std::string_view base, std::string_view relative);
};

}  // namespace Engine
