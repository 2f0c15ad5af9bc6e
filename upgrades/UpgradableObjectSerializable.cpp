/*
 * Writes one saved record as compact JSON, appending to the caller's string without clearing it.
 * The field names must match those that UpgradableObjectsModelData::OnDataLoaded reads.
 */
#include "upgrades/UpgradableObjectSerializable.h"

#include "platform/core/JsonText.h"

namespace Tundralis {

void UpgradableObjectSerializable::AppendJson(std::string& out) const {
    using Engine::JsonText;
    out += "{\"_collection\":[";
    bool first = true;
    for (const ItemTypeAmountPair& item : _collection) {
        // The comma precedes each item but the first, so an empty collection gives [].
        out += first ? "{\"_id\":" : ",{\"_id\":";
        first = false;
        JsonText::AppendInteger(out, static_cast<int>(item.Id()));
        out += ",\"_amount\":";
        JsonText::AppendInteger(out, item.Amount());
        out += '}';
    }
    out += "],\"_upgradeDoneTime\":";
    JsonText::AppendInteger(out, _upgradeDoneTime);
    out += ",\"_level\":";
    JsonText::AppendInteger(out, _level);
    out += ",\"_upgradableObjectState\":";
    JsonText::AppendInteger(out, _upgradableObjectState);
    out += '}';
}

}  // namespace Tundralis
