#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/IJsonSerializable.h"
#include "framework/JsonConverter.h"
#include "framework/JsonSerializerSettings.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/TypeRegistry.h"

namespace Brask {

// A document the general JSON reader refuses: unparsable text, a "$type" the
// type registry does not know or that is no kind of the declared type, or a
// value of the wrong form.
class JsonSerializationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace JsonDetail {

template <typename T>
struct PointerTraits : std::false_type {};
template <typename U>
struct PointerTraits<std::unique_ptr<U>> : std::true_type {
    using Element = U;
};
template <typename U>
struct PointerTraits<std::shared_ptr<U>> : std::true_type {
    using Element = U;
};

template <typename T>
struct IsOptional : std::false_type {};
template <typename U>
struct IsOptional<std::optional<U>> : std::true_type {};

template <typename T>
struct IsOrderedMap : std::false_type {};
template <typename K, typename V, typename H, typename E>
struct IsOrderedMap<Engine::OrderedMap<K, V, H, E>> : std::true_type {};

template <typename T>
struct IsVector : std::false_type {};
template <typename U, typename A>
struct IsVector<std::vector<U, A>> : std::true_type {};

// nlohmann's types named through a template parameter, so that templates
// written against them compile where only json_fwd.hpp is seen; they are
// checked where they are instantiated, next to <nlohmann/json.hpp>.
template <typename Dependency>
struct DependentJson {
    using type = nlohmann::ordered_json;
    using Plain = nlohmann::json;
};

template <typename T>
bool IsMissing(const T& value) {
    if constexpr (PointerTraits<T>::value || IsOptional<T>::value) return !value;
    else return false;
}

}  // namespace JsonDetail

// The general JSON reader and writer. A value is written by the first
// converter of the settings for its exact type; otherwise records held
// through pointers are written by their run-time class (IJsonSerializable),
// with a "$type" taken only from the engine's type registry; then optionals,
// vectors and nlohmann's own forms (to_json / from_json). The templates need
// <nlohmann/json.hpp> where they are instantiated.
class JsonSerializer {
public:
    explicit JsonSerializer(JsonSerializerSettings settings = {}) : _settings(std::move(settings)) {}

    const JsonSerializerSettings& Settings() const { return _settings; }

    template <typename T>
    const JsonConverterOf<T>* FindConverter() const {
        for (const auto& converter : _settings.Converters)
            if (const auto* typed = dynamic_cast<const JsonConverterOf<T>*>(converter.get())) return typed;
        return nullptr;
    }

    template <typename T, typename Json = nlohmann::ordered_json>
    void Write(Json& writer, const T& value) const {
        static_assert(std::is_same_v<Json, nlohmann::ordered_json>, "the general writer works on ordered_json");
        if (const auto* converter = FindConverter<T>()) {
            converter->WriteJson(writer, value, *this);
        } else if constexpr (JsonDetail::PointerTraits<T>::value) {
            using Element = typename JsonDetail::PointerTraits<T>::Element;
            if (!value) writer = nullptr;
            else if constexpr (std::is_base_of_v<IJsonSerializable, Element>) WriteObject(writer, value.get(), typeid(Element));
            else Write(writer, *value);
        } else if constexpr (std::is_base_of_v<IJsonSerializable, T>) {
            WriteObject(writer, &value, typeid(T));
        } else if constexpr (JsonDetail::IsOptional<T>::value) {
            if (!value) writer = nullptr;
            else Write(writer, *value);
        } else if constexpr (JsonDetail::IsVector<T>::value) {
            writer = Json::array();
            for (const auto& item : value) {
                Json element;
                Write(element, item);
                writer.push_back(std::move(element));
            }
        } else if constexpr (JsonDetail::IsOrderedMap<T>::value) {
            // nlohmann would take the map for a list of pairs.
            throw JsonSerializationError("No converter for the map '" + DescribeType(typeid(T)) + "'");
        } else if constexpr (std::is_assignable_v<Json&, const T&>) {
            writer = value;
        } else if constexpr (std::is_constructible_v<typename JsonDetail::DependentJson<Json>::Plain, const T&>) {
            // Types that only know the sorted nlohmann::json form.
            typename JsonDetail::DependentJson<Json>::Plain plain = value;
            writer = Json(plain);
        } else {
            throw JsonSerializationError("No JSON form or converter for '" + DescribeType(typeid(T)) + "'");
        }
    }

    template <typename T, typename Json = nlohmann::ordered_json>
    void Read(const Json& reader, T& value) const {
        static_assert(std::is_same_v<Json, nlohmann::ordered_json>, "the general reader works on ordered_json");
        if (const auto* converter = FindConverter<T>()) {
            converter->ReadJson(reader, value, *this);
        } else if constexpr (JsonDetail::PointerTraits<T>::value) {
            using Element = typename JsonDetail::PointerTraits<T>::Element;
            if (reader.is_null()) {
                value.reset();
            } else if constexpr (std::is_base_of_v<IJsonSerializable, Element>) {
                value = CreateObject<Element>(reader);
            } else {
                auto item = std::make_unique<Element>();
                Read(reader, *item);
                value = std::move(item);
            }
        } else if constexpr (std::is_base_of_v<IJsonSerializable, T>) {
            value.ReadJson(reader, *this);
        } else if constexpr (JsonDetail::IsOptional<T>::value) {
            if (reader.is_null()) {
                value.reset();
            } else {
                typename T::value_type item{};
                Read(reader, item);
                value = std::move(item);
            }
        } else if constexpr (JsonDetail::IsVector<T>::value) {
            if (!reader.is_array()) throw JsonSerializationError("Expected a JSON array, got " + std::string(reader.type_name()));
            T items;
            items.reserve(reader.size());
            for (const auto& element : reader) {
                typename T::value_type item{};
                Read(element, item);
                items.push_back(std::move(item));
            }
            value = std::move(items);
        } else if constexpr (JsonDetail::IsOrderedMap<T>::value) {
            throw JsonSerializationError("No converter for the map '" + DescribeType(typeid(T)) + "'");
        } else if constexpr (requires { reader.get_to(value); }) {
            reader.get_to(value);
        } else if constexpr (requires(const typename JsonDetail::DependentJson<Json>::Plain& plain) { plain.get_to(value); }) {
            typename JsonDetail::DependentJson<Json>::Plain plain(reader);
            plain.get_to(value);
        } else {
            throw JsonSerializationError("No JSON form or converter for '" + DescribeType(typeid(T)) + "'");
        }
    }

    // Writes the member unless the value is missing and the settings ignore nulls.
    template <typename T, typename Json = nlohmann::ordered_json>
    void WriteMember(Json& writer, std::string_view name, const T& value) const {
        if (_settings.NullValueHandling == NullValueHandling::Ignore && JsonDetail::IsMissing(value)) return;
        Write(writer[std::string(name)], value);
    }

    // Reads the member when present; false (value untouched) when absent.
    template <typename T, typename Json = nlohmann::ordered_json>
    bool ReadMember(const Json& reader, std::string_view name, T& value) const {
        auto member = reader.find(std::string(name));
        if (member == reader.end()) return false;
        Read(*member, value);
        return true;
    }

    template <typename T, typename Json = nlohmann::ordered_json>
    std::string Serialize(const T& value) const {
        Json json;
        Write(json, value);
        return Dump(json);
    }

    // Replaces `value` with the document's content; JsonSerializationError
    // (or the format error of a value's own type) when it is refused.
    template <typename T, typename Json = nlohmann::ordered_json>
    void Deserialize(std::string_view text, T& value) const {
        Json json;
        Parse(text, json);
        try {
            Read(json, value);
        } catch (const typename Json::exception& error) {
            throw JsonSerializationError(error.what());
        }
    }

    // A record of the declared type Base, or of the registered class its
    // "$type" names (honoured only with TypeNameHandling::Auto).
    template <typename Base>
    std::unique_ptr<Base> CreateObject(const nlohmann::ordered_json& reader) const {
        static_assert(std::is_base_of_v<IJsonSerializable, Base>);
        std::unique_ptr<Base> value;
        if (const auto* info = ResolveType(reader, typeid(Base))) {
            value = Engine::TypeRegistry::Global().CreateAs<Base>(*info);
        } else if constexpr (std::is_default_constructible_v<Base> && !std::is_abstract_v<Base>) {
            value = std::make_unique<Base>();
        } else {
            throw JsonSerializationError("Could not create an instance of '" + DescribeType(typeid(Base)) +
                                         "': the JSON names no \"$type\" for this abstract type");
        }
        value->ReadJson(reader, *this);
        return value;
    }

    void WriteObject(nlohmann::ordered_json& writer, const IJsonSerializable* value, std::type_index declaredType) const;
    // The registered class named by the document's "$type", or null when there
    // is none to honour. Refuses unknown names and classes that are no declaredType.
    const Engine::TypeRegistry::TypeInfo* ResolveType(const nlohmann::ordered_json& reader, std::type_index declaredType) const;
    // The text written as "$type" for a registered class.
    std::string TypeNameOf(std::type_index type) const;

    std::string Dump(const nlohmann::ordered_json& json) const;
    void Parse(std::string_view text, nlohmann::ordered_json& json) const;

    static std::string DescribeType(std::type_index type);

private:
    JsonSerializerSettings _settings;
};

}  // namespace Brask
