#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Brask {

class JsonSerializer;

// Base of every converter held by JsonSerializerSettings.
class JsonConverter {
public:
    virtual ~JsonConverter() = default;
};

// Writes and reads values of exactly T in place of the default form.
template <typename T>
class JsonConverterOf : public JsonConverter {
public:
    virtual void WriteJson(nlohmann::ordered_json& writer, const T& value, const JsonSerializer& serializer) const = 0;
    virtual void ReadJson(const nlohmann::ordered_json& reader, T& value, const JsonSerializer& serializer) const = 0;
};

}  // namespace Brask
