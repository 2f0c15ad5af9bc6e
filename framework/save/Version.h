#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Brask {

// A data or app version of two to four dot-separated non-negative numbers.
// Parts that are not given are undefined (-1) and order before 0, so 1.0 <
// 1.0.0 < 1.0.0.0.
class Version {
public:
    constexpr Version() = default;  // 0.0
    constexpr Version(std::int32_t major, std::int32_t minor, std::int32_t build = -1, std::int32_t revision = -1)
        : _major(major), _minor(minor), _build(build), _revision(revision) {}

    // Two to four numbers, white space allowed around each; false otherwise.
    static bool TryParse(std::string_view text, Version& version);

    std::int32_t Major() const { return _major; }
    std::int32_t Minor() const { return _minor; }
    std::int32_t Build() const { return _build; }
    std::int32_t Revision() const { return _revision; }

    // As many parts as the version defines: "0.0", "1.2.3".
    std::string ToString() const;

    auto operator<=>(const Version&) const = default;

private:
    std::int32_t _major = 0;
    std::int32_t _minor = 0;
    std::int32_t _build = -1;
    std::int32_t _revision = -1;
};

}  // namespace Brask
