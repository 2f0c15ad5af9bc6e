/*
 * Loads a table of settings keyed by object id and answers lookups in it. Reading goes through the
 * same insertion method that other code can call, so both follow one rule for repeated ids.
 */
#include "upgrades/StatefullObjectsSettings.h"

#include "framework/BraskLogger.h"
#include "platform/core/FieldReader.h"
#include "tasks/core/EnumFields.h"
#include "tasks/requirements/ItemPairFields.h"

namespace Tundralis {

void StatefullObjectsSettings::ReadFields(Engine::FieldReader& fields) {
    // Reading again replaces the table, so pointers handed out by an earlier lookup must not be
    // kept across it.
    _datas.clear();
    for (size_t i = 0, n = fields.ArraySize("_datas"); i < n; ++i) {
        const Engine::FieldReader entry = fields.Element("_datas", i);
        const auto id = Gameplay::Tasks::EnumFields::Read(entry, "_key", UpgradableObjectId::None);
        const Engine::FieldReader value = entry.Child("_value");
        StateChangeableObjectSettings::ItemPerAmount required;
        // Amounts of an item listed twice are summed: pairs of 2 and 3 for one item make a
        // requirement of 5.
        for (const ItemTypeAmountPair& pair : Gameplay::Tasks::ItemPairFields::ReadPairs(value, "_requiredItems"))
            required[pair.Id()] += pair.Amount();
        Set(id, StateChangeableObjectSettings(value.String("_name"), value.Float("_timerDuration"), value.String("_icon"),
                                              required));
    }
}

void StatefullObjectsSettings::Set(UpgradableObjectId id, StateChangeableObjectSettings settings) {
    // The second value of the insert result is false when the id is already there.
    if (!_datas.insert(id, std::move(settings)).second)
        Brask::BraskLogger::LogError("StatefullObjectsSettings lists " + UpgradableObjectIdName(id) + " twice; the first is kept");
}

const StateChangeableObjectSettings* StatefullObjectsSettings::TryGetSettingsForObject(UpgradableObjectId id) const {
    auto found = _datas.find(id);
    if (found != _datas.end()) return &found->second;
    Brask::BraskLogger::LogError("There are no settings in StatefullObjectsSettings scriptable for upgradable of type " +
                                 UpgradableObjectIdName(id));
    return nullptr;
}

}  // namespace Tundralis
