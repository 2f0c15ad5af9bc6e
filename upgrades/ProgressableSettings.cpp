/*
 * Fills the designer data of progressables from field readers and answers questions about it by
 * level. Loading has two steps in a fixed order: ReadFields rebuilds the lists, then AfterLoad
 * numbers the entries and builds lookup maps that point into them. The lists must not change after
 * that, because a vector that grows would leave the map pointers dangling. Levels start at 1, and
 * the two level lists are offset differently: upgrade entry 0 leads to level 2, while ability
 * entry 0 belongs to level 1.
 */
#include "upgrades/ProgressableSettings.h"

#include "framework/SerializableType.h"

#include "platform/assets/ScriptableObject.h"
#include "platform/core/FieldReader.h"
#include "platform/core/TypeRegistry.h"
#include "scavenges/NpcSettings.h"
#include "tasks/core/EnumFields.h"
#include "tasks/requirements/ItemPairFields.h"

namespace Tundralis {

namespace {

using Gameplay::Tasks::EnumFields;

}  // namespace

// Relies on `_progress` being in ascending order, since it stops at the first entry above `level`.
// With unlock levels 1, 3 and 5, level 4 passes 1 and 3, stops at 5 and returns the entry for 3.
const ProgressableComponentData* ProgressableComponentSlotSettings::GetComponentForLevel(int level) const {
    const ProgressableComponentData* shown = nullptr;
    for (const ProgressableComponentData& entry : _progress) {
        if (entry._unlockLevel > level) break;
        shown = &entry;
    }
    return shown;
}

const ProgressableComponentData* ProgressableComponentSlotSettings::GetComponentAtLevel(int level) const {
    auto found = _progressDict.find(level);
    return found == _progressDict.end() ? nullptr : found->second;
}

// The map holds addresses of elements of `_progress`, so it must be rebuilt after any change to
// that list. If two entries share an unlock level, insert keeps the first.
void ProgressableComponentSlotSettings::AfterLoad() {
    _progressDict.clear();
    for (const ProgressableComponentData& entry : _progress) _progressDict.insert({entry._unlockLevel, &entry});
}

const ProgressableUpgradeSettings* ProgressableSettings::GetUpgradeForLevel(int level) const {
    // With three upgrades MaxLevel is 4, so levels 2 to 4 pass and become indexes 0 to 2. Level 1
    // is where a progressable starts, so no upgrade leads to it.
    if (level <= 1 || level > MaxLevel()) return nullptr;
    return &_upgrades[static_cast<size_t>(level - 2)];
}

const ProgressableComponentSlotSettings* ProgressableSettings::GetComponents(ProgressableComponentType type) const {
    auto found = _componentsDict.find(type);
    return found == _componentsDict.end() ? nullptr : found->second;
}

// Both lists are cleared before they are filled, so reading again replaces the data instead of
// appending to it. The level numbers and the maps are left to AfterLoad.
void ProgressableSettings::ReadFields(const Engine::FieldReader& fields) {
    _category = EnumFields::Read(fields, "_category", ProgressableCategory::None);
    _id = EnumFields::Read(fields, "_id", ProgressableId::SnowmobilePlow);
    _title = fields.String("_title");
    _icon = fields.String("_icon");
    _slots.clear();
    for (size_t i = 0, n = fields.ArraySize("_slots"); i < n; ++i) {
        const Engine::FieldReader slot = fields.Element("_slots", i);
        ProgressableComponentSlotSettings settings;
        settings._componentType = EnumFields::Read(slot, "_componentType", ProgressableComponentType::SideCargo);
        for (size_t p = 0, m = slot.ArraySize("_progress"); p < m; ++p) {
            const Engine::FieldReader entry = slot.Element("_progress", p);
            settings._progress.push_back({entry.Int("_unlockLevel"), Engine::AssetReference::Read(entry, "_componentReference")});
        }
        _slots.push_back(std::move(settings));
    }
    _upgrades.clear();
    for (size_t i = 0, n = fields.ArraySize("_upgrades"); i < n; ++i) {
        const Engine::FieldReader entry = fields.Element("_upgrades", i);
        ProgressableUpgradeSettings upgrade;
        upgrade._duration = entry.Float("_duration");
        upgrade._requiredItems = Gameplay::Tasks::ItemPairFields::ReadPairs(entry, "_requiredItems");
        _upgrades.push_back(std::move(upgrade));
    }
}

void ProgressableSettings::AfterLoad() {
    // The number comes from the position in the list, not from the data: reordering `_upgrades`
    // changes which level each entry leads to.
    for (size_t i = 0; i < _upgrades.size(); ++i) _upgrades[i]._level = static_cast<int>(i) + 2;
    _componentsDict.clear();
    for (ProgressableComponentSlotSettings& slot : _slots) {
        slot.AfterLoad();
        // The slots are in their final place in `_slots` by now, so their addresses can be kept.
        _componentsDict.insert({slot.ComponentType(), &slot});
    }
}

// Empty until SetNpcSettings has supplied an NPC; the `_icon` of the base class is not used as a
// fallback.
std::string NPCProgressableSettings::Icon() const { return _npcSettings != nullptr ? _npcSettings->SimpleIcon() : std::string(); }
std::string NPCProgressableSettings::IconForProgressableUpgradeView() const {
    return _npcSettings != nullptr ? _npcSettings->Portrait() : std::string();
}
std::string NPCProgressableSettings::NpcProgressableName() const {
    return _npcSettings != nullptr ? _npcSettings->Name() : std::string();
}


std::vector<const IProgressableAbilityUnlock*> ProgressableSettingsWithAbilities::GetAbilitiesForLevel(int level) const {
    std::vector<const IProgressableAbilityUnlock*> unlocks;
    if (level <= 0) return unlocks;
    // A level past the list is cut to its length: with three entries, level 5 returns the unlocks
    // of all three. The check above keeps a negative level from turning into a huge size_t.
    const size_t count = std::min(static_cast<size_t>(level), _abilities.size());
    for (size_t i = 0; i < count; ++i)
        for (const auto& unlock : _abilities[i]._unlocks) unlocks.push_back(unlock.get());
    return unlocks;
}

// Compares addresses, so `unlock` must be a pointer obtained from this settings object; an unlock
// with equal contents from elsewhere does not match. It reads the `_level` numbers that AfterLoad
// assigns.
bool ProgressableSettingsWithAbilities::IsAbilityUnlocked(const IProgressableAbilityUnlock* unlock, int level) const {
    if (level <= 0 || level > static_cast<int>(_abilities.size())) return false;
    for (const ProgressableAbilitySettings& entry : _abilities) {
        if (entry._level > level) continue;
        for (const auto& candidate : entry._unlocks)
            if (candidate.get() == unlock) return true;
    }
    return false;
}

const IProgressableAbilityUnlock* ProgressableSettingsWithAbilities::GetAbilityUnlock(ProgressableAbilityUnlockType type,
                                                                                     int level) const {
    if (level <= 0 || level > static_cast<int>(_abilities.size())) return nullptr;
    std::vector<const IProgressableAbilityUnlock*> matching;
    for (const auto& unlock : _abilities[static_cast<size_t>(level - 1)]._unlocks)
        if (unlock->UnlockType() == type) matching.push_back(unlock.get());
    if (matching.empty()) return nullptr;
    if (matching.size() == 1) return matching.front();
    // Starting from null rather than from a modifier of 0 lets a negative one win when there is
    // nothing higher: -20 and -5 give the action with -5.
    const ModifyAbilityAction* best = nullptr;
    for (const IProgressableAbilityUnlock* unlock : matching)
        if (const auto* modify = dynamic_cast<const ModifyAbilityAction*>(unlock))
            if (best == nullptr || modify->ModifierRelativeToBaseInPercents() > best->ModifierRelativeToBaseInPercents())
                best = modify;
    return best;
}

void ProgressableSettingsWithAbilities::ReadFields(const Engine::FieldReader& fields) {
    ProgressableSettings::ReadFields(fields);
    _abilities.clear();
    for (size_t i = 0, n = fields.ArraySize("_abilities"); i < n; ++i) {
        const Engine::FieldReader entry = fields.Element("_abilities", i);
        ProgressableAbilitySettings ability;
        for (size_t u = 0, m = entry.ArraySize("_unlocks"); u < m; ++u) {
            const Engine::FieldReader unlock = entry.Element("_unlocks", u);
            const std::string type = unlock.String("$type");
            std::unique_ptr<IProgressableAbilityUnlock> made;
            try {
                // The `$type` text picks the concrete class, which then reads its own values from
                // the `fields` child.
                made = Engine::TypeRegistry::Global().Create<IProgressableAbilityUnlock>(type);
            } catch (const Engine::TypeError& error) {
                // Reported with the index, so the message points at the bad unlock. `made` is
                // still null here and is dereferenced next, so this counts on Fail not returning.
                entry.Fail("_unlocks[" + std::to_string(u) + "]", error.what());
            }
            made->ReadFields(unlock.Child("fields"));
            ability._unlocks.push_back(std::move(made));
        }
        _abilities.push_back(std::move(ability));
    }
}

void ProgressableSettingsWithAbilities::AfterLoad() {
    ProgressableSettings::AfterLoad();
    // The offset is 1 here, against 2 for upgrades, because the first ability entry already
    // applies at the starting level.
    for (size_t i = 0; i < _abilities.size(); ++i) _abilities[i]._level = static_cast<int>(i) + 1;
}

void CompanionProgressableSettings::ReadFields(const Engine::FieldReader& fields) {
    ProgressableSettingsWithAbilities::ReadFields(fields);
    _companionTypeIcon = fields.String("_companionTypeIcon");
}

void UnlockAbilityAction::ReadFields(const Engine::FieldReader& fields) {
    _unlockType = EnumFields::Read(fields, "_unlockType", ProgressableAbilityUnlockType::None);
}

void ModifyAbilityAction::ReadFields(const Engine::FieldReader& fields) {
    _unlockType = EnumFields::Read(fields, "_unlockType", ProgressableAbilityUnlockType::None);
    _modifierRelativeToBaseInPercents = fields.Float("_modifierRelativeToBaseInPercents");
}

void UnlockSpecificEnemyAttack::ReadFields(const Engine::FieldReader& fields) {
    _enemyType = fields.String("_enemyType");
    // A class name that resolves to nothing would silently keep the dog out of every fight.
    if (!SerializableType::GetTypeFromStr(_enemyType)) fields.Fail("_enemyType", "no class named '" + _enemyType + "'");
}

}  // namespace Tundralis
