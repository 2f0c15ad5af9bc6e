/*
 * Holds the parts of the JSON writer and reader that need no templates: tagging an object with its
 * class, resolving that tag, and turning text into a document and back. When writing, WriteObject
 * lets the record fill a scratch object, then asks TypeNameOf for the tag. When reading,
 * ResolveType judges the tag before any instance exists. Both directions consult the one global
 * type registry, so a class has to be registered before its tag can be written or honoured.
 */
#include "framework/JsonSerializer.h"

#include <nlohmann/json.hpp>

#include "platform/core/Invariant.h"
#include "platform/core/UntrustedJson.h"

namespace Brask {
namespace {

constexpr const char* TypeMember = "$type";

// "Full.Name, Assembly, Version=..., Culture=..., PublicKeyToken=..." -> "Full.Name, Assembly".
std::string SimpleTypeName(const std::string& name) {
    const size_t first = name.find(',');
    if (first == std::string::npos) return name;
    const size_t second = name.find(',', first + 1);
    const auto typeName = Engine::Invariant::Trim(std::string_view(name).substr(0, first));
    const auto assembly = Engine::Invariant::Trim(std::string_view(name).substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1));
    return std::string(typeName) + ", " + std::string(assembly);
}

}  // namespace

void JsonSerializer::WriteObject(nlohmann::ordered_json& writer, const IJsonSerializable* value, std::type_index declaredType) const {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    value->WriteJson(body, *this);
    // Dereferencing makes typeid report the run-time class, since the interface is polymorphic.
    // `value` must not be null.
    const std::type_index actualType = typeid(*value);
    if (_settings.TypeNameHandling != TypeNameHandling::Auto || actualType == declaredType) {
        writer = std::move(body);
        return;
    }
    if (!body.is_object())
        throw JsonSerializationError("'" + DescribeType(actualType) + "' must write a JSON object to carry a \"$type\"");
    // ordered_json keeps insertion order, so the tag is put in first and the record's members
    // follow it.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    object[TypeMember] = TypeNameOf(actualType);
    for (auto member = body.begin(); member != body.end(); ++member) object[member.key()] = std::move(member.value());
    writer = std::move(object);
}

const Engine::TypeRegistry::TypeInfo* JsonSerializer::ResolveType(const nlohmann::ordered_json& reader, std::type_index declaredType) const {
    if (!reader.is_object())
        throw JsonSerializationError("Expected a JSON object for '" + DescribeType(declaredType) + "', got " + reader.type_name());
    // With None a tag in the document is ignored, and CreateObject falls back to the declared
    // class.
    if (_settings.TypeNameHandling == TypeNameHandling::None) return nullptr;
    auto member = reader.find(TypeMember);
    if (member == reader.end()) return nullptr;
    if (!member->is_string()) throw JsonSerializationError("\"$type\" must be a text, got " + member->dump());
    const auto& name = member->get_ref<const std::string&>();
    const auto& registry = Engine::TypeRegistry::Global();
    // Only the registry decides: a name it does not know is refused, never guessed.
    const auto* info = registry.Find(name);
    if (info == nullptr) throw JsonSerializationError("Type specified in JSON '" + name + "' is not registered.");
    // Checked before creation, so a registered but unrelated class is never built.
    if (!registry.Is(info->type, declaredType))
        throw JsonSerializationError("Type specified in JSON '" + name + "' is not compatible with '" + DescribeType(declaredType) + "'.");
    return info;
}

std::string JsonSerializer::TypeNameOf(std::type_index type) const {
    std::string name = Engine::TypeRegistry::Global().NameOf(type);
    if (name.empty())
        throw JsonSerializationError("Type '" + std::string(type.name()) + "' is not registered, so no \"$type\" can be written for it");
    if (_settings.TypeNameAssemblyFormatHandling == TypeNameAssemblyFormatHandling::Full) return name;
    // The reader looks names up exactly, so the short form is written only
    // when the registry knows the class under it too.
    std::string simple = SimpleTypeName(name);
    const auto* info = Engine::TypeRegistry::Global().Find(simple);
    // A short name that finds nothing, or finds another class, gives way to the full one.
    return info != nullptr && info->type == type ? simple : name;
}

std::string JsonSerializer::Dump(const nlohmann::ordered_json& json) const {
    // -1 makes nlohmann print everything on one line; 2 is the indent width.
    return json.dump(_settings.Formatting == Formatting::Indented ? 2 : -1);
}

void JsonSerializer::Parse(std::string_view text, nlohmann::ordered_json& json) const {
    if (auto failure = Engine::UntrustedJson::Parse(text, json)) throw JsonSerializationError("Unreadable JSON: " + *failure);
}

// Unlike TypeNameOf this does not throw for an unregistered class, so error messages can use it.
std::string JsonSerializer::DescribeType(std::type_index type) {
    std::string name = Engine::TypeRegistry::Global().NameOf(type);
    return name.empty() ? std::string(type.name()) : name;
}

}  // namespace Brask
