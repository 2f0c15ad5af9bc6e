#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/BraskLogger.h"
#include "framework/JsonSerializer.h"
#include "framework/SerializableGuid.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/UntrustedJson.h"

// Readers of the expedition records' saved members: a member of the wrong
// kind throws SavedJson::Unreadable, which fails the whole stored value; a
// missing member keeps the field's value.
namespace Tundralis::Gameplay::SavedJson {

using Json = nlohmann::ordered_json;

struct Unreadable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void Object(const Json& json, const char* what) {
    if (!json.is_object()) throw Unreadable(std::string(what) + " is no object");
}

inline const Json* Find(const Json& object, const char* name) {
    auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

// An id written as {"Value": text} (or null); `name` says what it is in the message.
inline SerializableGuid GuidValue(const Json& member, const char* name) {
    if (member.is_null()) return SerializableGuid();
    const Json* text = member.is_object() ? Find(member, "Value") : nullptr;
    if (text == nullptr || !(text->is_null() || text->is_string()))
        throw Unreadable(std::string("'") + name + "' is no id");
    return text->is_null() ? SerializableGuid() : SerializableGuid(text->get<std::string>());
}

inline void Guid(const Json& object, const char* name, SerializableGuid& value) {
    const Json* member = Find(object, name);
    if (member != nullptr) value = GuidValue(*member, name);
}

inline void Bool(const Json& object, const char* name, bool& value) {
    const Json* member = Find(object, name);
    if (member == nullptr) return;
    if (!member->is_boolean()) throw Unreadable(std::string("'") + name + "' is no boolean");
    value = member->get<bool>();
}

inline void Int(const Json& object, const char* name, std::int32_t& value) {
    const Json* member = Find(object, name);
    if (member == nullptr) return;
    if (!member->is_number_integer()) throw Unreadable(std::string("'") + name + "' is no integer");
    if (member->is_number_unsigned() && member->get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX))
        throw Unreadable(std::string("'") + name + "' is out of range");
    const std::int64_t wide = member->get<std::int64_t>();
    if (wide < INT32_MIN || wide > INT32_MAX) throw Unreadable(std::string("'") + name + "' is out of range");
    value = static_cast<std::int32_t>(wide);
}

inline void Long(const Json& object, const char* name, std::int64_t& value) {
    const Json* member = Find(object, name);
    if (member == nullptr) return;
    if (!member->is_number_integer() || (member->is_number_unsigned() && member->get<std::uint64_t>() > INT64_MAX))
        throw Unreadable(std::string("'") + name + "' is no 64-bit integer");
    value = member->get<std::int64_t>();
}

// A list member; null when missing or null.
inline const Json* Array(const Json& object, const char* name) {
    const Json* member = Find(object, name);
    if (member == nullptr || member->is_null()) return nullptr;
    if (!member->is_array()) throw Unreadable(std::string("'") + name + "' is no list");
    return member;
}

inline void Float(const Json& object, const char* name, float& value) {
    const Json* member = Find(object, name);
    if (member == nullptr) return;
    if (!member->is_number()) throw Unreadable(std::string("'") + name + "' is no number");
    value = Engine::UntrustedJson::Float(*member);
}

// A record held through its base: null stays null; a "$type" that is unknown
// or names no Base skips the record with a warning (null back).
template <typename Base>
std::shared_ptr<Base> Record(const Json& json, const Brask::JsonSerializer& serializer, const std::string& where) {
    if (json.is_null()) return nullptr;
    Object(json, where.c_str());
    const Engine::TypeRegistry::TypeInfo* info = nullptr;
    try {
        info = serializer.ResolveType(json, typeid(Base));
    } catch (const Brask::JsonSerializationError& error) {
        Brask::BraskLogger::LogWarning(where + " skipped: " + error.what());
        return nullptr;
    }
    std::shared_ptr<Base> record =
        info != nullptr ? Engine::TypeRegistry::Global().CreateAs<Base>(*info) : std::make_shared<Base>();
    record->ReadJson(json, serializer);
    return record;
}

}  // namespace Tundralis::Gameplay::SavedJson
