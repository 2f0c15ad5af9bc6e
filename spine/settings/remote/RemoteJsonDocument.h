#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "spine/helpers/TryParse.h"

namespace Tundralis {

// One JSON-valued remote key, parsed once when its section is built. When the
// configured text does not parse (or holds no value) the key's built-in
// default is parsed instead, so a section never ends up without its table.
// The records the text describes belong to the features that read them; a
// feature reads the document as its own record with As<T>(), through a
// `void ReadJson(const nlohmann::json&, T&)` next to T.
class RemoteJsonDocument {
public:
    RemoteJsonDocument();  // no document
    ~RemoteJsonDocument();
    RemoteJsonDocument(const RemoteJsonDocument&) = delete;
    RemoteJsonDocument& operator=(const RemoteJsonDocument&) = delete;
    RemoteJsonDocument(RemoteJsonDocument&&) noexcept;
    RemoteJsonDocument& operator=(RemoteJsonDocument&&) noexcept;

    // The configured text; on a parse failure (reported) or an empty result,
    // the built-in default text. No document when neither gives one.
    static RemoteJsonDocument Parse(std::string_view text, std::string_view builtInDefault);

    bool HasDocument() const { return _document != nullptr; }
    // True when the built-in default stands in for the configured text.
    bool UsesBuiltInDefault() const { return _usesBuiltInDefault; }
    // The document; a null value when there is none.
    const nlohmann::json& Json() const;
    const nlohmann::json& BuiltInDefaultJson() const;

    // The document read as a T once, then kept. A document that does not fit
    // T is reported and the built-in default is read instead; when that does
    // not fit either the result is a new T.
    template <typename T>
    const T& As() const {
        for (const auto& entry : _converted)
            if (entry.first == std::type_index(typeid(T))) return *static_cast<const T*>(entry.second.get());
        auto value = std::make_shared<T>();
        if (!Convert(Json(), [&value](const nlohmann::json& json) { ReadJson(json, *value); })) {
            *value = T{};
            if (!DocumentIsBuiltInDefault() &&
                !Convert(BuiltInDefaultJson(), [&value](const nlohmann::json& json) { ReadJson(json, *value); }))
                *value = T{};
        }
        const T& result = *value;
        _converted.emplace_back(std::type_index(typeid(T)), std::move(value));
        return result;
    }

private:
    template <typename F>
    static bool Convert(const nlohmann::json& json, F&& read) {
        if (IsNull(json)) return false;
        try {
            read(json);
            return true;
        } catch (const std::exception& error) {
            ReportConversionFailure(json, error.what());
            return false;
        }
    }
    bool DocumentIsBuiltInDefault() const { return _document == _builtInDefault; }
    static bool IsNull(const nlohmann::json& json);
    static void ReportConversionFailure(const nlohmann::json& json, const char* reason);

    std::shared_ptr<const nlohmann::json> _document;
    std::shared_ptr<const nlohmann::json> _builtInDefault;
    bool _usesBuiltInDefault = false;
    mutable std::vector<std::pair<std::type_index, std::shared_ptr<void>>> _converted;
};

}  // namespace Tundralis
