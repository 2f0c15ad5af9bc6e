/*
 * Builds the starting item list from JSON text at construction. The live text is tried first, the
 * built-in text only if the live one yields no config, and an empty list is kept if both fail.
 * ParseConfig does the reading and signals failure with an empty optional, which is what drives
 * this fallback.
 */
#include "spine/settings/remote/EconomyRemoteSettings.h"

#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Invariant.h"
#include "spine/helpers/TryParse.h"
#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis {

namespace {

// Members matched without regard to letter case, as the JSON reader does.
const nlohmann::json* FindMember(const nlohmann::json& object, std::string_view name) {
    // The first match in iteration order wins. The library sorts keys by default, so an object
    // with both "Type" and "type" gives the value of "Type".
    for (auto it = object.begin(); it != object.end(); ++it)
        if (Engine::Invariant::EqualsIgnoreCase(it.key(), name)) return &it.value();
    return nullptr;
}

void RequireObject(const nlohmann::json& json) {
    if (!json.is_object()) throw std::runtime_error(std::string("expected an object, got ") + json.type_name());
}

// An object whose list is missing or null still returns a config, only without items, and so does
// not trigger the fallback. A JSON null is no object and returns nothing.
std::optional<InitialResourcesConfig> ParseConfig(std::string_view text) {
    std::optional<InitialResourcesConfig> parsed;
    bool isNull = false;
    TryParse::Read(
        text,
        [&parsed](const nlohmann::json& document) {
            RequireObject(document);
            InitialResourcesConfig config;
            if (const nlohmann::json* list = FindMember(document, "InitialResources"); list && !list->is_null()) {
                if (!list->is_array()) throw std::runtime_error("InitialResources: expected an array");
                for (const nlohmann::json& entry : *list) {
                    RequireObject(entry);
                    ResourceSerializable resource;
                    if (const nlohmann::json* type = FindMember(entry, "type"); type && !type->is_null())
                        Tundralis::ReadJson(*type, resource.type);
                    // Unlike a null type, a null amount is handed to ReadJson. An entry without
                    // the member keeps amount 0.
                    if (const nlohmann::json* amount = FindMember(entry, "amount")) Tundralis::ReadJson(*amount, resource.amount);
                    config.InitialResources.push_back(std::move(resource));
                }
            }
            // Assigned last, so a throw at any entry leaves the optional empty rather than holding
            // half a list.
            parsed = std::move(config);
        },
        isNull);
    return parsed;
}

}  // namespace

EconomyRemoteSettings::EconomyRemoteSettings() {
    std::optional<InitialResourcesConfig> parsed = ParseConfig(RemoteConfigSource::Live().initialResources);
    // A fresh save without its starting items is worse than the built-in ones.
    if (!parsed) parsed = ParseConfig(RemoteConfigSource::BuiltInDefaults().initialResources);
    _initialResourcesConfig = parsed ? InitialResourcesConfig(*parsed) : InitialResourcesConfig();
}

}  // namespace Tundralis
