#pragma once

#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "framework/JsonConverter.h"
#include "framework/JsonSerializer.h"
#include "framework/JsonSerializerSettings.h"
#include "framework/SerializableGuid.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/UntrustedJson.h"

// The JSON settings and converters that saved records with polymorphic
// content and GUID-keyed maps use.
class SerializationConfig {
public:
    // New settings on every call: "$type" written where a value's class
    // differs from its declared type, with simple assembly names.
    static Brask::JsonSerializerSettings BaseJsonSerializerSettings();

    // A SerializableGuid as its canonical text, a plain JSON string.
    class SerializableGuidKeyConverter : public Brask::JsonConverterOf<SerializableGuid> {
    public:
        void WriteJson(nlohmann::ordered_json& writer, const SerializableGuid& value,
                       const Brask::JsonSerializer& serializer) const override;
        // Missing or empty text gives Empty; other text is parsed and kept canonical.
        void ReadJson(const nlohmann::ordered_json& reader, SerializableGuid& value,
                      const Brask::JsonSerializer& serializer) const override;
    };

    // A map written as a JSON object in the map's order. Each member's name is
    // the complete JSON text of the key as a fresh TKeyConverter writes it (for
    // a GUID key the quoted GUID text); each value is written with the
    // caller's settings. Reading sets the entries in document order, a later
    // duplicate key replacing the earlier value. Instantiate next to
    // <nlohmann/json.hpp>.
    template <typename TKey, typename TValue, typename TKeyConverter>
    class DictionaryConverter : public Brask::JsonConverterOf<Engine::OrderedMap<TKey, TValue>> {
    public:
        using Map = Engine::OrderedMap<TKey, TValue>;

        void WriteJson(nlohmann::ordered_json& writer, const Map& map, const Brask::JsonSerializer& serializer) const override {
            using Json = typename Brask::JsonDetail::DependentJson<TKey>::type;
            Json& object = writer;
            object = Json::object();
            for (const auto& [key, value] : map) {
                Json keyJson;
                TKeyConverter().WriteJson(keyJson, key, serializer);
                serializer.Write(object[keyJson.dump()], value);
            }
        }

        void ReadJson(const nlohmann::ordered_json& reader, Map& map, const Brask::JsonSerializer& serializer) const override {
            using Json = typename Brask::JsonDetail::DependentJson<TKey>::type;
            const Json& object = reader;
            Map result;
            if (!object.is_null() && !object.is_object())
                throw Brask::JsonSerializationError("Expected a JSON object for a dictionary, got " + std::string(object.type_name()));
            for (auto member = object.begin(); member != object.end(); ++member) {
                Json keyJson;
                if (Engine::UntrustedJson::Parse(member.key(), keyJson))
                    throw Brask::JsonSerializationError("Dictionary key '" + member.key() + "' is not JSON text");
                TKey key{};
                TKeyConverter().ReadJson(keyJson, key, serializer);
                TValue value{};
                serializer.Read(member.value(), value);
                result.insert_or_assign(key, std::move(value));
            }
            map = std::move(result);
        }
    };
};
