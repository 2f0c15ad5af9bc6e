#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/FormatError.h"

namespace Brask {

// Thrown when a text is not a GUID in any accepted form.
class GuidFormatError : public FormatError {
public:
    using FormatError::FormatError;
};

// A 128-bit GUID value. The bytes are kept in text order, so the canonical
// text reads them front to back.
struct Guid {
    std::array<std::uint8_t, 16> bytes{};

    // Accepts 32 hexadecimal digits in either letter case, plain
    // ("00112233445566778899aabbccddeeff"), hyphenated 8-4-4-4-12, or the
    // hyphenated form inside braces or parentheses; surrounding blanks are ignored.
    static bool TryParse(std::string_view text, Guid& result);
    static Guid Parse(std::string_view text);  // throws GuidFormatError

    // A random (version 4) GUID from the engine's shared random source.
    static Guid NewGuid();

    // 32 lower-case hexadecimal digits in groups 8-4-4-4-12 separated by hyphens.
    std::string ToString() const;
    // The same text appended (a writer reusing its buffer makes no string).
    void AppendTo(std::string& out) const;

    // The standard GUID byte order: the first three groups little-endian.
    std::array<std::uint8_t, 16> ToByteArray() const;

    bool IsEmpty() const;

    friend bool operator==(const Guid&, const Guid&) = default;
};

}  // namespace Brask
