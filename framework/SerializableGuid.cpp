/*
 * Keeps an id as text and parses it only when a real GUID is needed, in ToGuid and whatever builds
 * on it. Equality, hashing and the JSON form work on the raw text, so malformed text can be
 * stored, compared and saved, and fails only once it is parsed. Both JSON flavours share one pair
 * of templates, which keeps their output the same.
 */
#include "framework/SerializableGuid.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "framework/ArgumentError.h"

namespace {

constexpr std::string_view ZeroGuidText = "00000000-0000-0000-0000-000000000000";

bool HasText(const std::optional<std::string>& value) { return value.has_value() && !value->empty(); }

template <typename Json>
void WriteFields(Json& json, const SerializableGuid& value) {
    json = Json::object();
    // Missing text is written as null and empty text as "", so the two stay distinct after a round
    // trip.
    if (value.Value) json["Value"] = *value.Value;
    else json["Value"] = nullptr;
}

template <typename Json>
void ReadFields(const Json& json, SerializableGuid& value) {
    if (!json.is_object()) throw std::invalid_argument("SerializableGuid: expected an object with a \"Value\" member");
    // An absent member leaves the text missing, as a new value has it.
    auto text = json.find("Value");
    // The old text is cleared here too, so reading into a used object leaves nothing behind.
    if (text == json.end() || text->is_null()) value.Value.reset();
    else value.Value = text->template get<std::string>();
}

}  // namespace

SerializableGuid SerializableGuid::Empty() { return SerializableGuid(std::string(ZeroGuidText)); }

SerializableGuid SerializableGuid::FromString(std::string_view text) {
    return text.empty() ? Empty() : SerializableGuid(std::string(text));
}

SerializableGuid SerializableGuid::FromGuid(const Brask::Guid& guid) { return SerializableGuid(guid.ToString()); }

Brask::Guid SerializableGuid::ToGuid() const { return HasText(Value) ? Brask::Guid::Parse(*Value) : Brask::Guid{}; }

bool SerializableGuid::IsEmpty() const { return !HasText(Value) || *Value == ZeroGuidText; }

std::string SerializableGuid::ToString() const { return HasText(Value) ? Brask::Guid::Parse(*Value).ToString() : std::string(); }

// Hashes exactly what Equals compares, so equal ids share a hash.
std::size_t SerializableGuid::GetHashCode() const { return Value ? std::hash<std::string>{}(*Value) : 0; }

int SerializableGuid::CompareTo(const std::any& other) const {
    if (!other.has_value()) return 1;
    // The pointer form of any_cast gives null on another type instead of throwing, which lets the
    // error below be raised.
    if (const auto* guid = std::any_cast<SerializableGuid>(&other)) return CompareTo(*guid);
    throw Brask::ArgumentError("Must be SerializableGuid");
}

std::array<std::uint8_t, 16> SerializableGuid::ToByteArray() const { return ToGuid().ToByteArray(); }

void to_json(nlohmann::json& json, const SerializableGuid& value) { WriteFields(json, value); }
void from_json(const nlohmann::json& json, SerializableGuid& value) { ReadFields(json, value); }
void to_json(nlohmann::ordered_json& json, const SerializableGuid& value) { WriteFields(json, value); }
void from_json(const nlohmann::ordered_json& json, SerializableGuid& value) { ReadFields(json, value); }
