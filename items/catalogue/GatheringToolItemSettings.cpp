/*
 * Loads gathering tool levels from authored fields and answers damage questions about them.
 * ReadFields and SetDamage both replace the row list and then call RebuildDamageTable, which
 * derives the map that GetDamage and GetCombatDamage search. List and map must change together, so
 * new code that edits the rows has to rebuild as well. MainToolItemSettings reads its two extra
 * values here, after its base has read.
 */
#include "items/catalogue/GatheringToolItemSettings.h"

#include <stdexcept>

#include "framework/TextFormat.h"
#include "items/EnumText.h"
#include "items/ItemsLog.h"
#include "items/catalogue/EnumField.h"
#include "items/catalogue/MainToolItemSettings.h"
#include "platform/core/FieldReader.h"

namespace Tundralis {

void GatheringToolItemSettings::ReadFields(const Engine::FieldReader& fields) {
    ItemSettings::ReadFields(fields);
    _type = EnumField::Read(fields, "_type", GatheringToolType::Main);
    _view = fields.TemplateRef("_view");
    // Cleared first, because a second read of the same object would otherwise append to the old
    // rows.
    _damage.clear();
    const size_t damageCount = fields.ArraySize("_damage");
    for (size_t i = 0; i < damageCount; ++i) {
        const Engine::FieldReader entry = fields.Element("_damage", i);
        _damage.push_back({EnumField::Read(entry, "_damageType", GatheringDamage::Regular),
                           entry.Float("_damageValue")});
    }
    _level = fields.Int("_level");
    _itemsToSpendPerHit.clear();
    const size_t spendCount = fields.ArraySize("_itemsToSpendPerHit");
    for (size_t i = 0; i < spendCount; ++i) {
        const Engine::FieldReader entry = fields.Element("_itemsToSpendPerHit", i);
        _itemsToSpendPerHit.emplace_back(EnumField::Read(entry, "_id", ItemId::Undefined), entry.Int("_amount"));
    }
    // Turns the exception of the rebuild into a read error on _damage. With rows Regular 5 and
    // Regular 8, the second insert is refused and control ends up in the handler.
    try {
        RebuildDamageTable();
    } catch (const std::invalid_argument& error) {
        fields.Fail("_damage", error.what());
    }
}

void GatheringToolItemSettings::SetDamage(std::vector<GatheringDamageTypeValuePair> damage) {
    _damage = std::move(damage);
    RebuildDamageTable();
}

void GatheringToolItemSettings::RebuildDamageTable() {
    _damageByType.clear();
    for (const GatheringDamageTypeValuePair& pair : _damage) {
        if (!_damageByType.insert(pair.DamageType, pair.DamageValue).second)
            throw std::invalid_argument(Brask::TextFormat::Format("Damage type {0} is listed twice for item {1}",
                                                                  EnumText(pair.DamageType), ItemIdText(Id())));
    }
}

float GatheringToolItemSettings::GetDamage(GatheringDamage damageType) const {
    auto it = _damageByType.find(damageType);
    if (it != _damageByType.end()) return it->second;
    ItemsLog::Error(Brask::TextFormat::Format("Damage value for type {0} not found in settings.", EnumText(damageType)));
    return 0.0f;
}

float GatheringToolItemSettings::GetCombatDamage() const {
    auto it = _damageByType.find(GatheringDamage::Regular);
    if (it != _damageByType.end()) return it->second;
    // Has its own wording, so the log tells a Regular value missed in combat from one missed
    // through GetDamage.
    ItemsLog::Error(Brask::TextFormat::Format(
        "Damage value for type {0} not found in settings. (calculating combat damage)", EnumText(GatheringDamage::Regular)));
    return 0.0f;
}

void MainToolItemSettings::ReadFields(const Engine::FieldReader& fields) {
    GatheringToolItemSettings::ReadFields(fields);
    // These two keys have no leading underscore, unlike the tool fields above; an asset that omits
    // them gets 1.75 and 10.
    _range = fields.Float("Range", 1.75f);
    _combatDamage = fields.Float("CombatDamage", 10.0f);
}

}  // namespace Tundralis
