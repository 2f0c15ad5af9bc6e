/*
 * Reads a base-level upgrade: first the fields of its base class, then the list of unlocks, each
 * made by its "$type" and filled from its "fields". The list is built in a local and moved into
 * the member at the end, so a read that throws midway leaves the earlier unlocks in place.
 */
#include "items/catalogue/BaseLevelUpgradeItemSettings.h"

#include <string>

#include "items/ItemId.h"
#include "items/ItemsLog.h"
#include "platform/core/FieldReader.h"
#include "platform/core/TypeRegistry.h"

namespace Tundralis {

void BaseLevelUpgradeItemSettings::ReadFields(const Engine::FieldReader& fields) {
    GlobalStatModificatorSettings::ReadFields(fields);
    UnlockList unlocks;
    for (size_t i = 0, n = fields.ArraySize("_unlocksOnPurchase"); i < n; ++i) {
        const Engine::FieldReader element = fields.Element("_unlocksOnPurchase", i);
        const std::string type = element.String("$type");
        std::unique_ptr<IBaseLevelUnlock> unlock;
        // Only a TypeError from making the object is caught here; an error while reading the
        // fields of a known unlock goes on to the caller.
        try {
            unlock = Engine::TypeRegistry::Global().Create<IBaseLevelUnlock>(type);
        } catch (const Engine::TypeError& error) {
            // A program without the base upgrades knows no unlock kind: the
            // catalogue still loads, without this unlock.
            ItemsLog::Error("Unlock " + type + " of " + ItemIdText(Id()) + " is left out: " + error.what());
            continue;
        }
        if (unlock == nullptr) continue;
        unlock->ReadFields(element.Child("fields"));
        unlocks.push_back(std::move(unlock));
    }
    _unlocksOnPurchase = std::move(unlocks);
}

}  // namespace Tundralis
