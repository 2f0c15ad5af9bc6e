#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Brask {

class JsonSerializer;

// A record that the general JSON writer handles by its run-time class: held
// through a pointer to a base, it is written with a "$type" naming its
// registered class and read back as that class.
class IJsonSerializable {
public:
    virtual ~IJsonSerializable() = default;
    // `writer` is an empty object; add this record's members to it.
    virtual void WriteJson(nlohmann::ordered_json& writer, const JsonSerializer& serializer) const = 0;
    virtual void ReadJson(const nlohmann::ordered_json& reader, const JsonSerializer& serializer) = 0;
};

}  // namespace Brask
