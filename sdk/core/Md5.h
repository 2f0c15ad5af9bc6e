#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Pellumo::PellumoSpace {

// MD5 (RFC 1321, through OpenSSL) of bytes, for the configuration cache's integrity check.
class Md5 {
public:
    static std::array<std::uint8_t, 16> Digest(std::string_view bytes);
    // 32 lower-case hexadecimal digits.
    static std::string HexDigest(std::string_view bytes);
};

}  // namespace Pellumo::PellumoSpace
