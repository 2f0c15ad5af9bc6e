/*
 * Keeps a list of names and a cached list of the classes they resolve to. Types fills the cache on
 * demand, SetTypes and reading replace it, and writing rebuilds the names from it when it exists.
 * Since unresolved names are dropped, an index into the classes need not match the same index in
 * the names.
 */
#include "framework/SerializableTypesCollection.h"

#include <nlohmann/json.hpp>

#include "framework/SerializableType.h"
#include "platform/core/TypeRegistry.h"

namespace {

std::vector<std::string> NamesOf(const std::vector<std::type_index>& types) {
    const auto& registry = Engine::TypeRegistry::Global();
    std::vector<std::string> names;
    names.reserve(types.size());
    for (const auto& type : types) names.push_back(registry.NameOf(type));
    return names;
}

template <typename Json>
void WriteFields(Json& json, const SerializableTypesCollection& value) {
    // The value is const, so the names are refreshed on a copy.
    SerializableTypesCollection copy = value;
    copy.OnBeforeSerialize();
    json = Json::object();
    json["assemblyQualifiedNames"] = copy.assemblyQualifiedNames;
}

template <typename Json>
void ReadFields(const Json& json, SerializableTypesCollection& value) {
    value.assemblyQualifiedNames = json.value("assemblyQualifiedNames", std::vector<std::string>());
    value.OnAfterDeserialize();
}

}  // namespace

const std::vector<std::type_index>& SerializableTypesCollection::Types() const {
    // Later edits to the public name list are not seen once the cache exists; OnAfterDeserialize
    // rebuilds it.
    if (!_types) _types = ConvertStringsToTypes(assemblyQualifiedNames);
    return *_types;
}

void SerializableTypesCollection::SetTypes(std::vector<std::type_index> types) {
    // The names must be taken before the next line moves the list away.
    assemblyQualifiedNames = NamesOf(types);
    _types = std::move(types);
}

void SerializableTypesCollection::OnBeforeSerialize() {
    // Without a cache the names go out as they stand. With one, they follow the cached classes, so
    // names dropped while resolving are not written.
    if (_types) assemblyQualifiedNames = NamesOf(*_types);
}

void SerializableTypesCollection::OnAfterDeserialize() { _types = ConvertStringsToTypes(assemblyQualifiedNames); }

std::vector<std::type_index> SerializableTypesCollection::ConvertStringsToTypes(const std::vector<std::string>& names) {
    std::vector<std::type_index> types;
    types.reserve(names.size());
    for (const auto& name : names)
        if (auto type = SerializableType::GetTypeFromStr(name)) types.push_back(*type);
    return types;
}

void to_json(nlohmann::json& json, const SerializableTypesCollection& value) { WriteFields(json, value); }
void from_json(const nlohmann::json& json, SerializableTypesCollection& value) { ReadFields(json, value); }
void to_json(nlohmann::ordered_json& json, const SerializableTypesCollection& value) { WriteFields(json, value); }
void from_json(const nlohmann::ordered_json& json, SerializableTypesCollection& value) { ReadFields(json, value); }
