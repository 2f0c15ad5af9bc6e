/*
 * Holds the table behind named field access, from class to field name to type-erased member
 * pointer, along with its lookup and the messages for failed writes.
 */
#include "framework/ComponentExtensions.h"

#include "platform/core/Log.h"

namespace Brask {

std::unordered_map<std::type_index, std::unordered_map<std::string, ComponentExtensions::FieldEntry>>&
ComponentExtensions::Fields() {
    // Filled while types are registered; survives a whole-game reload (fields do not change).
    static std::unordered_map<std::type_index, std::unordered_map<std::string, FieldEntry>> fields;
    return fields;
}

// Matches the exact class only: a field registered for a base is not found through a derived type.
// The returned pointer survives later registrations, because unordered_map does not move its
// elements.
const ComponentExtensions::FieldEntry* ComponentExtensions::FindField(std::type_index type, std::string_view fieldName) {
    auto byType = Fields().find(type);
    if (byType == Fields().end()) return nullptr;
    // The map's default hash takes only std::string keys, hence the copy.
    auto field = byType->second.find(std::string(fieldName));
    return field == byType->second.end() ? nullptr : &field->second;
}

void ComponentExtensions::LogMissingField(std::string_view fieldName, const std::string& className) {
    Engine::Log::Error("ExtensionMethods: Cannot set value via reflection cause there is no value with name \"" +
                       std::string(fieldName) + "\" in object of class \"" + className + "\"");
}

void ComponentExtensions::LogMissingTarget() {
    Engine::Log::Error("ExtensionMethods: Cannot set value cause target is null");
}

}  // namespace Brask
