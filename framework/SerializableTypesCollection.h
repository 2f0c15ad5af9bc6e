#pragma once

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// An authored list of class references by qualified type name. Names that
// resolve to no class are left out of the resolved list, without error.
class SerializableTypesCollection {
public:
    std::vector<std::string> assemblyQualifiedNames;

    // The resolved classes; built from the names on first use and kept.
    const std::vector<std::type_index>& Types() const;
    // Caches the classes and rewrites the names from them in order (an
    // unregistered class gives the empty text).
    void SetTypes(std::vector<std::type_index> types);

    // Before writing: cached classes rewrite the names.
    void OnBeforeSerialize();
    // After reading: the cache is rebuilt from the names.
    void OnAfterDeserialize();

    // In order; empty names are skipped and names that resolve to nothing are dropped.
    static std::vector<std::type_index> ConvertStringsToTypes(const std::vector<std::string>& names);

private:
    mutable std::optional<std::vector<std::type_index>> _types;
};

// Field-based JSON form: {"assemblyQualifiedNames": [names]}; reading resolves the classes.
void to_json(nlohmann::json& json, const SerializableTypesCollection& value);
void from_json(const nlohmann::json& json, SerializableTypesCollection& value);
void to_json(nlohmann::ordered_json& json, const SerializableTypesCollection& value);
void from_json(const nlohmann::ordered_json& json, SerializableTypesCollection& value);
