/*
 * Builds the lookup from upgradable object to store product out of two JSON texts. The constructor
 * fills the known product names first, because Read checks entries against them, then reads the
 * pack table and falls back to BuiltInDefault when that text has the wrong shape. Kept entries go
 * both into a map for GetPackName and into a list that preserves their order.
 */
#include "upgrades/ResourcePacksByUpgradableObjectSettings.h"

#include <nlohmann/json.hpp>

#include "framework/BraskLogger.h"
#include "framework/RemoteGameConfig.h"
#include "platform/core/UntrustedJson.h"

namespace Tundralis {

namespace {

// GetPackName returns by reference, so the empty result needs a string that outlives the call; a
// local would dangle.
const std::string& NoPack() {
    static const std::string none;
    return none;
}

// The product names of a "resourcePacks" text; false when it is no such document.
bool ReadProducts(std::string_view text, Engine::OrderedMap<std::string, bool>& products) {
    nlohmann::json document;
    // Parse yields a failure reason, so a truthy result means the text was refused.
    if (text.empty() || Engine::UntrustedJson::Parse(text, document)) return false;
    if (!document.is_object() || !document.contains("packs") || !document["packs"].is_array()) return false;
    // Malformed packs are skipped one by one. An empty list still counts as a valid document,
    // which leaves no product known.
    for (const nlohmann::json& pack : document["packs"])
        if (pack.is_object() && pack.contains("productName") && pack["productName"].is_string())
            products.insert(pack["productName"].get<std::string>(), true);
    return true;
}

}  // namespace

ResourcePacksByUpgradableObjectSettings::ResourcePacksByUpgradableObjectSettings(std::string_view text,
                                                                                 std::string_view knownProducts) {
    if (!ReadProducts(knownProducts, _products)) {
        _products.clear();
        ReadProducts(Brask::RemoteGameConfig().resourcePacks, _products);
    }
    if (Read(text, "resourcePacksByUpgradableObject")) return;
    _packs.clear();
    _resourcePacks.clear();
    Read(BuiltInDefault, "the built-in resourcePacksByUpgradableObject");
}

bool ResourcePacksByUpgradableObjectSettings::Read(std::string_view text, const std::string& label) {
    nlohmann::json document;
    std::string reason;
    if (auto failure = Engine::UntrustedJson::Parse(text, document)) {
        reason = *failure;
    } else if (!document.is_object() || !document.contains("resourcePacks") || !document["resourcePacks"].is_array()) {
        reason = "no \"resourcePacks\" list";
    } else {
        // From here the table counts as read, even if each entry is dropped: the result is then an
        // empty table, not the built-in default.
        for (const nlohmann::json& entry : document["resourcePacks"]) {
            // A missing or non-string member becomes an empty string, so the check below handles
            // it like an unknown name.
            const auto text = [&entry](const char* name) {
                return entry.is_object() && entry.contains(name) && entry[name].is_string() ? entry[name].get<std::string>()
                                                                                              : std::string();
            };
            UpgradableObjectResourcePackSettings pack{text("upgradableObjectId"), text("resourcesPackProductId")};
            UpgradableObjectId id = UpgradableObjectId::None;
            if (!pack.TryGetObjectId(id) || !_products.contains(pack.resourcesPackProductId)) {
                Brask::BraskLogger::LogError("A resource pack of " + label + " names '" + pack.upgradableObjectId + "' and '" +
                                             pack.resourcesPackProductId + "'; one of them is unknown, so the entry is dropped");
                continue;
            }
            _packs.insert(id, pack.resourcesPackProductId);
            // The move comes last because the map insert above still reads the product id from
            // pack.
            _resourcePacks.push_back(std::move(pack));
        }
        return true;
    }
    Brask::BraskLogger::LogError("The remote " + label + " is not a resource packs table (" + reason +
                                 "); the built-in default is used");
    return false;
}

const std::string& ResourcePacksByUpgradableObjectSettings::GetPackName(UpgradableObjectId id) const {
    auto found = _packs.find(id);
    return found == _packs.end() ? NoPack() : found->second;
}

}  // namespace Tundralis
