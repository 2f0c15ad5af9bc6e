#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include <nlohmann/json_fwd.hpp>

// An authored reference to a class by its qualified type name, resolved
// through the engine's type registry when the asset is read. A name the
// registry does not know resolves to no class, without error.
class SerializableType {
public:
    // The qualified name as authored (namespace, class, assembly); empty for a new reference.
    std::string assemblyQualifiedName;

    SerializableType() = default;
    // Conversion from a class; the name is filled at the next write.
    explicit SerializableType(std::type_index type) : _type(type) {}

    std::optional<std::type_index> Type() const { return _type; }
    void SetType(std::optional<std::type_index> type) { _type = type; }

    // Before writing: a set class with a registered name rewrites the stored name.
    void OnBeforeSerialize();
    // After reading: the class follows the stored name (none when it resolves to nothing).
    void OnAfterDeserialize();

    // True only when a class is registered under the name; `type` is that class or none.
    static bool TryGetType(std::string_view typeString, std::optional<std::type_index>& type);
    static std::optional<std::type_index> GetTypeFromStr(std::string_view typeString);

    // Conversion from text: none for the empty text; otherwise a reference
    // keeping the name, with the class found under it or none.
    static std::optional<SerializableType> FromString(std::string_view typeString);

    // The stored name.
    const std::string& ToString() const { return assemblyQualifiedName; }

private:
    std::optional<std::type_index> _type;
};

// Field-based JSON form: {"assemblyQualifiedName": name}; reading resolves the class.
void to_json(nlohmann::json& json, const SerializableType& value);
void from_json(const nlohmann::json& json, SerializableType& value);
void to_json(nlohmann::ordered_json& json, const SerializableType& value);
void from_json(const nlohmann::ordered_json& json, SerializableType& value);
