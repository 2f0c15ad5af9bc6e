#pragma once

#include <any>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "framework/Guid.h"

// A GUID kept as its text, so saves and authored data store it as a plain
// string. Equality is on the stored text: the same GUID written in another
// letter case or form is another id.
class SerializableGuid {
public:
    // The text as authored or as made from a GUID; missing on a new value.
    std::optional<std::string> Value;

    SerializableGuid() = default;
    // Stores the text unchanged, empty text included.
    explicit SerializableGuid(std::string text) : Value(std::move(text)) {}

    // The all-zero GUID text.
    static SerializableGuid Empty();

    // Conversion from text: the empty text gives Empty, any other text is kept as it is.
    static SerializableGuid FromString(std::string_view text);
    // Conversion from a GUID: its canonical text.
    static SerializableGuid FromGuid(const Brask::Guid& guid);

    // Missing or empty text gives the all-zero GUID; other text is parsed
    // (Brask::GuidFormatError when it is no GUID).
    Brask::Guid ToGuid() const;

    // Missing, empty or exactly the all-zero text.
    bool IsEmpty() const;

    // The canonical text of the parsed GUID; empty for missing or empty text.
    std::string ToString() const;

    bool Equals(const SerializableGuid& other) const { return Value == other.Value; }

    // Hash of the stored text, 0 when missing.
    std::size_t GetHashCode() const;

    // 0 for equal texts, 1 otherwise: ids support equality, not ordering.
    int CompareTo(const SerializableGuid& other) const { return Equals(other) ? 0 : 1; }
    // 1 for nothing; Brask::ArgumentError "Must be SerializableGuid" for another kind of value.
    int CompareTo(const std::any& other) const;

    // The 16 bytes of the parsed GUID (all zero for missing or empty text).
    std::array<std::uint8_t, 16> ToByteArray() const;

    friend bool operator==(const SerializableGuid& a, const SerializableGuid& b) { return a.Equals(b); }
    // Against a GUID the text is parsed first, so letter case and form do not matter.
    friend bool operator==(const SerializableGuid& a, const Brask::Guid& b) { return a.ToGuid() == b; }
};

template <>
struct std::hash<SerializableGuid> {
    std::size_t operator()(const SerializableGuid& value) const { return value.GetHashCode(); }
};

// Field-based JSON form: {"Value": text}, null when the text is missing.
void to_json(nlohmann::json& json, const SerializableGuid& value);
void from_json(const nlohmann::json& json, SerializableGuid& value);
void to_json(nlohmann::ordered_json& json, const SerializableGuid& value);
void from_json(const nlohmann::ordered_json& json, SerializableGuid& value);
