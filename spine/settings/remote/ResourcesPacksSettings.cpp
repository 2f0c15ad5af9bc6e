/*
 * Builds the list of resource packs sold by product name. Reading works on two levels: a malformed
 * table throws, which makes As turn to the built-in default, while a malformed entry is only
 * counted and skipped. The constructor then logs the count and copies the remaining packs, using
 * Get to keep product names unique.
 */
#include "spine/settings/remote/ResourcesPacksSettings.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/BraskLogger.h"
#include "spine/helpers/TryParse.h"

namespace Tundralis {

namespace {

// The table as read; entries that are no object or name no product are kept out.
struct ResourcesPacksRecord {
    std::vector<ResourcesPackSettings> packs;
    // Counts non-objects, entries with a field that throws on reading, and entries with an empty
    // product name.
    int dropped = 0;
};

// A missing or null field keeps the struct's default, so a pack naming only its product has
// resourcesMultiplier 1 and uniqueResourcesMultiplier 0.
template <typename T>
void ReadResourcesPackField(const nlohmann::json& entry, const char* name, T& value) {
    if (auto it = entry.find(name); it != entry.end() && !it->is_null()) Tundralis::ReadJson(*it, value);
}

void ReadJson(const nlohmann::json& json, ResourcesPacksRecord& record) {
    if (!json.is_object()) throw std::runtime_error("a resource packs table must be an object");
    auto list = json.find("packs");
    // The list is mandatory: a table without it is rejected as a whole instead of being read as
    // empty.
    if (list == json.end() || !list->is_array()) throw std::runtime_error("a resource packs table needs a packs list");
    for (const nlohmann::json& entry : *list) {
        ResourcesPackSettings pack;
        // The try covers one entry, so a bad one cannot reject the table. A partly filled pack is
        // local to this pass and is discarded.
        try {
            if (!entry.is_object()) throw std::runtime_error("not an object");
            ReadResourcesPackField(entry, "productName", pack.productName);
            ReadResourcesPackField(entry, "resourcesMultiplier", pack.resourcesMultiplier);
            ReadResourcesPackField(entry, "uniqueResourcesMultiplier", pack.uniqueResourcesMultiplier);
            ReadResourcesPackField(entry, "coinsCoefficient", pack.coinsCoefficient);
            ReadResourcesPackField(entry, "coinsCalculationStrategy", pack.coinsCalculationStrategy);
            ReadResourcesPackField(entry, "keys", pack.keys);
            ReadResourcesPackField(entry, "drafts", pack.drafts);
        } catch (const std::exception&) {
            ++record.dropped;
            continue;
        }
        if (pack.productName.empty()) {
            ++record.dropped;
            continue;
        }
        // A negative or absurd multiplier must not take items away.
        if (!(pack.resourcesMultiplier >= 0.0f)) pack.resourcesMultiplier = 0.0f;
        // The negated test also catches NaN, which a plain "less than 0" would let through: -0.5
        // and NaN become 0, 0.25 stays.
        if (!(pack.uniqueResourcesMultiplier >= 0.0f)) pack.uniqueResourcesMultiplier = 0.0f;
        record.packs.push_back(std::move(pack));
    }
}

}  // namespace

ResourcesPacksSettings::ResourcesPacksSettings(RemoteJsonDocument document) : _document(std::move(document)) {
    if (!_document.HasDocument()) return;
    // The reference points into the document's own cache of converted records, so it remains valid
    // while _document lives.
    const ResourcesPacksRecord& record = _document.As<ResourcesPacksRecord>();
    if (record.dropped > 0)
        Brask::BraskLogger::LogError("The remote resource packs hold " + std::to_string(record.dropped) +
                                     " entries without a product name; they are dropped");
    // Get searches the packs added so far, so the first of equal names wins: A, B, A gives A, B
    // with the first A's values.
    for (const ResourcesPackSettings& pack : record.packs)
        if (Get(pack.productName) == nullptr) _packs.push_back(pack);
}

// The pointer refers into _packs and would dangle if that list were changed. Names are compared
// exactly, including letter case.
const ResourcesPackSettings* ResourcesPacksSettings::Get(std::string_view productName) const {
    if (productName.empty()) return nullptr;
    auto found = std::find_if(_packs.begin(), _packs.end(),
                              [productName](const ResourcesPackSettings& pack) { return pack.productName == productName; });
    return found != _packs.end() ? &*found : nullptr;
}

}  // namespace Tundralis
