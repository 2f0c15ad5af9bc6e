/*
 * Ties a class to the name stored for it and moves between the two through the global type
 * registry. Reading takes the name and looks up the class; writing goes the other way and prefers
 * the registered name of the class. The registry must therefore be filled before a reference is
 * read, because the lookup is not repeated later.
 */
#include "framework/SerializableType.h"

#include <nlohmann/json.hpp>

#include "platform/core/TypeRegistry.h"

namespace {

// The name a write stores: the class's registered name when it has one.
std::string NameToWrite(const SerializableType& value) {
    if (auto type = value.Type()) {
        std::string name = Engine::TypeRegistry::Global().NameOf(*type);
        if (!name.empty()) return name;
    }
    // Reached with no class set, or with one that has no registered name. The stored text is
    // passed on, so an unresolved name survives a read and a write.
    return value.assemblyQualifiedName;
}

template <typename Json>
void WriteFields(Json& json, const SerializableType& value) {
    json = Json::object();
    json["assemblyQualifiedName"] = NameToWrite(value);
}

template <typename Json>
void ReadFields(const Json& json, SerializableType& value) {
    // An absent member reads as the empty name, which resolves to no class.
    value.assemblyQualifiedName = json.value("assemblyQualifiedName", std::string());
    value.OnAfterDeserialize();
}

}  // namespace

void SerializableType::OnBeforeSerialize() { assemblyQualifiedName = NameToWrite(*this); }

void SerializableType::OnAfterDeserialize() { _type = GetTypeFromStr(assemblyQualifiedName); }

bool SerializableType::TryGetType(std::string_view typeString, std::optional<std::type_index>& type) {
    // Cleared first, so a failed lookup cannot leave the caller's earlier class in place.
    type.reset();
    if (typeString.empty()) return false;
    if (const auto* info = Engine::TypeRegistry::Global().Find(typeString)) type = info->type;
    return type.has_value();
}

std::optional<std::type_index> SerializableType::GetTypeFromStr(std::string_view typeString) {
    std::optional<std::type_index> type;
    TryGetType(typeString, type);
    return type;
}

std::optional<SerializableType> SerializableType::FromString(std::string_view typeString) {
    if (typeString.empty()) return std::nullopt;
    SerializableType reference;
    reference.assemblyQualifiedName = std::string(typeString);
    reference._type = GetTypeFromStr(typeString);
    return reference;
}

void to_json(nlohmann::json& json, const SerializableType& value) { WriteFields(json, value); }
void from_json(const nlohmann::json& json, SerializableType& value) { ReadFields(json, value); }
void to_json(nlohmann::ordered_json& json, const SerializableType& value) { WriteFields(json, value); }
void from_json(const nlohmann::ordered_json& json, SerializableType& value) { ReadFields(json, value); }
