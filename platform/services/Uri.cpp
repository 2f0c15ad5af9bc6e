/*
 * Builds parts of a request address as new strings and keeps no state between calls.
 */
#include "platform/services/Uri.h"

namespace Engine {

std::string Uri::EscapeDataString(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Unsigned, because a negative char would give kHex a negative index.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            escaped.push_back(c);
        } else {
            escaped.push_back('%');
            // High half first: a space (0x20) becomes "%20".
            escaped.push_back(kHex[byte >> 4]);
            escaped.push_back(kHex[byte & 0x0F]);
        }
    }
    return escaped;
}

// Inner slashes stay as they are: "a//" and "/b/c" give "a/b/c", and two empty parts give "/".
std::string Uri::Combine(std::string_view base, std::string_view relative) {
    while (!base.empty() && base.back() == '/') base.remove_suffix(1);
    while (!relative.empty() && relative.front() == '/') relative.remove_prefix(1);
    std::string joined(base);
    joined.push_back('/');
    joined.append(relative);
    return joined;
}

}  // namespace Engine
