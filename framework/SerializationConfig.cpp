/*
 * Supplies the shared JSON settings and the converter that turns a GUID into one canonical string
 * and back. Missing text is written as "" and comes back as the all-zero GUID text, not as
 * missing.
 */
#include "framework/SerializationConfig.h"

#include <nlohmann/json.hpp>

Brask::JsonSerializerSettings SerializationConfig::BaseJsonSerializerSettings() {
    Brask::JsonSerializerSettings settings;
    settings.TypeNameHandling = Brask::TypeNameHandling::Auto;
    settings.TypeNameAssemblyFormatHandling = Brask::TypeNameAssemblyFormatHandling::Simple;
    return settings;
}

void SerializationConfig::SerializableGuidKeyConverter::WriteJson(nlohmann::ordered_json& writer, const SerializableGuid& value,
                                                                 const Brask::JsonSerializer&) const {
    writer = value.ToString();
}

void SerializationConfig::SerializableGuidKeyConverter::ReadJson(const nlohmann::ordered_json& reader, SerializableGuid& value,
                                                                const Brask::JsonSerializer&) const {
    std::string text;
    // Numbers and booleans are turned into their JSON text and then parsed like a string, so they
    // fail as GUID text rather than as a wrong JSON kind. Null leaves the text empty.
    if (reader.is_string()) text = reader.get<std::string>();
    else if (reader.is_number() || reader.is_boolean()) text = reader.dump();
    else if (!reader.is_null())
        throw Brask::JsonSerializationError("Expected a GUID text, got " + std::string(reader.type_name()));
    value = text.empty() ? SerializableGuid::Empty() : SerializableGuid::FromGuid(Brask::Guid::Parse(text));
}
