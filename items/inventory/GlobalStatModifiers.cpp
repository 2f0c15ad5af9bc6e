// The global stat modifiers: the item, its holder and the stats manager.
#include "framework/TextFormat.h"
#include "items/EnumText.h"
#include "items/ItemsLog.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/BaseLevelUpgrade.h"
#include "items/inventory/GlobalStatModifiersHolder.h"
#include "items/inventory/GlobalStatsManager.h"
#include "items/inventory/SavedRecords.h"

namespace Tundralis {

namespace {

// Records are split at this delimiter first and then into fields at the next, so the two must
// differ and neither may occur inside a field.
constexpr char ModifierDelimiter = ';';
constexpr char ModifierPropertyDelimiter = ',';
// The least number of fields a record needs: id, level, stat level and the new flag, in that
// order.
constexpr size_t PropertyCount = 4;

std::string FailedMessage(ItemId id) {
    return Brask::TextFormat::Format("Failed to create new global stat modificator with id {0}", ItemIdText(id));
}

// One shared empty list, so GetAll can return a reference for an id it does not hold without
// adding an entry to the map.
const std::vector<std::unique_ptr<GlobalStatModificator>>& NoModifiers() {
    static const std::vector<std::unique_ptr<GlobalStatModificator>> none;
    return none;
}

}  // namespace

std::string GlobalStatModificator::ToString() const {
    return Brask::TextFormat::Format("{0} Level:{1} StatLevel:{2}", EnumText(_globalStat), _level, _statLevel);
}

GlobalStatModifiersHolder::GlobalStatModifiersHolder(const ItemsSettings* itemsSettings)
    : _itemsSettings(itemsSettings) {}

// The pointers are borrowed: the holder keeps ownership, and a pointer dangles once its modifier
// is removed.
std::vector<GlobalStatModificator*> GlobalStatModifiersHolder::All() const {
    std::vector<GlobalStatModificator*> all;
    for (const auto& [id, list] : _itemsById)
        for (const auto& item : list) all.push_back(item.get());
    return all;
}

const std::vector<std::unique_ptr<GlobalStatModificator>>& GlobalStatModifiersHolder::GetAll(ItemId id) const {
    auto it = _itemsById.find(id);
    return it == _itemsById.end() ? NoModifiers() : it->second;
}

// Tests the list and not the map key, because an id whose modifiers were all removed keeps an
// empty list.
bool GlobalStatModifiersHolder::Has(ItemId id) const { return !GetAll(id).empty(); }

GlobalStatModificator* GlobalStatModifiersHolder::Get(ItemId id) const {
    const auto& list = GetAll(id);
    return list.empty() ? nullptr : list.front().get();
}

// Serves both creation and loading. With useStartingValues the level and stat level passed in are
// ignored in favour of the settings' own; without it they are taken as saved.
std::unique_ptr<GlobalStatModificator> GlobalStatModifiersHolder::Make(ItemId id, bool isNew, std::int32_t level,
                                                                       std::int32_t statLevel,
                                                                       bool useStartingValues) const {
    const ItemSettings* settings = _itemsSettings != nullptr ? _itemsSettings->Get(id, false) : nullptr;
    const auto* modifier = dynamic_cast<const GlobalStatModificatorSettings*>(settings);
    // One test covers three cases: no settings source, an unknown id and settings of another item
    // kind, since a dynamic_cast of null is null as well.
    if (modifier == nullptr) {
        ItemsLog::Error(FailedMessage(id));
        return nullptr;
    }
    if (useStartingValues) {
        level = modifier->StartingLevel();
        statLevel = modifier->StartingStatValue();
    }
    // The narrower type has to be tried first, because the general return below accepts every
    // modifier and would build a base-level upgrade as a plain one.
    if (const auto* upgrade = dynamic_cast<const BaseLevelUpgradeItemSettings*>(modifier))
        return std::make_unique<BaseLevelUpgrade>(*upgrade, 1, 1, false, isNew, level, statLevel);
    return std::make_unique<GlobalStatModificator>(*modifier, 1, 1, false, isNew, level, statLevel);
}

// With add the holder owns the modifier and its id becomes dirty. Without it the modifier is
// parked in _unowned, so the returned pointer lasts only until the next creation that is not
// added.
GlobalStatModificator* GlobalStatModifiersHolder::Create(ItemId itemId, bool add, bool isNew) {
    std::unique_ptr<GlobalStatModificator> item = Make(itemId, isNew, 0, 0, true);
    if (item == nullptr) return nullptr;
    // Taken before the move, which leaves item null.
    GlobalStatModificator* made = item.get();
    if (add) AddItem(itemId, std::move(item));
    else _unowned = std::move(item);
    return made;
}

// Adds without marking the id dirty. Loading uses it directly; AddItem is the path for a change
// that has to be saved.
void GlobalStatModifiersHolder::Append(ItemId id, std::unique_ptr<GlobalStatModificator> item) {
    _itemsById[id].push_back(std::move(item));
}

void GlobalStatModifiersHolder::AddItem(ItemId id, std::unique_ptr<GlobalStatModificator> item) {
    if (item == nullptr) return;
    Append(id, std::move(item));
    SetDirty(id, true);
}

void GlobalStatModifiersHolder::Remove(const GlobalStatModificator& item) {
    auto it = _itemsById.find(item.Id());
    if (it == _itemsById.end()) return;
    std::erase_if(it->second, [&item](const auto& held) { return held.get() == &item; });
    SetDirty(item.Id(), true);
}

// Fields are written in the order LoadFromString reads them by index, so the two change together.
// Two modifiers of an id numbered 12, one new at level 1 with stat level 0 and one seen at level 2
// with stat level 5, give "12,1,0,1;12,2,5,0". An id with no modifiers gives an empty text.
const std::string& GlobalStatModifiersHolder::CreateSaveString(ItemId id) const {
    std::string& text = SavedRecords::SharedTextBuilder();
    // The builder still holds the text of its last user.
    text.clear();
    for (const auto& item : GetAll(id)) {
        // Written before each record but the first, so the text has no trailing delimiter that
        // would read back as an empty record.
        if (!text.empty()) text += ModifierDelimiter;
        SavedRecords::AppendInt(text, static_cast<std::int32_t>(id));
        text += ModifierPropertyDelimiter;
        SavedRecords::AppendInt(text, item->Level());
        text += ModifierPropertyDelimiter;
        SavedRecords::AppendInt(text, item->StatLevel());
        text += ModifierPropertyDelimiter;
        text += item->IsNew() ? '1' : '0';
    }
    return text;
}

// Adds to what is already held and clears nothing, so reading the same text twice would double its
// modifiers.
void GlobalStatModifiersHolder::LoadFromString(std::string_view data) {
    if (data.empty()) return;
    std::vector<std::string_view> records;
    std::vector<std::string_view> fields;
    SavedRecords::Split(data, ModifierDelimiter, records);
    for (std::string_view record : records) {
        SavedRecords::Split(record, ModifierPropertyDelimiter, fields);
        // A short record is dropped without a log entry; fields beyond the fourth are ignored.
        if (fields.size() < PropertyCount) continue;
        std::int32_t values[PropertyCount] = {};
        bool parsed = true;
        // The parse stands left of the && so that it runs for every field even after one has
        // failed.
        for (size_t i = 0; i < PropertyCount; ++i) parsed = SavedRecords::TryParseInt(fields[i], values[i]) && parsed;
        // A damaged record is dropped alone: stopping here would lose the ones after it at the next save.
        if (!parsed) {
            ItemsLog::Error("Global stat modifier record could not be read: " + std::string(record));
            continue;
        }
        const auto id = static_cast<ItemId>(values[0]);
        if (id == ItemId::Undefined) {
            ItemsLog::Error("item id was not loaded!");
            continue;
        }
        // For "12,3,5,1" this makes id 12 at level 3 with stat level 5, marked new. Any flag other
        // than 1 reads as not new.
        std::unique_ptr<GlobalStatModificator> item = Make(id, values[3] == 1, values[1], values[2], false);
        if (item == nullptr) continue;
        // Read back as saved: nothing to rewrite.
        Append(id, std::move(item));
    }
}

IGlobalStatModificator* GlobalStatsManager::CreateModificator(const std::string& /*source*/, ItemId id) {
    GlobalStatModificator* made = _holder.Create(id, true, true);
    // Raised for a failed creation too: listeners look the modifier up and skip a missing one.
    ModificatorCreated.Raise(id);
    // Comes after the event, so a ModificatorCreated listener that reads a stat still gets the
    // value from before this modifier. StatsChanged tells when the new value is ready.
    RefreshStats();
    return made;
}

GlobalStatModificator* GlobalStatsManager::GetGlobalStatModificator(ItemId id) const { return _holder.Get(id); }

bool GlobalStatsManager::HasGlobalStatModificator(ItemId id) const { return _holder.Has(id); }

void GlobalStatsManager::SetDirty(ItemId id, bool dirty) { _holder.SetDirty(id, dirty); }

std::int32_t GlobalStatsManager::GetGlobalStatValue(GlobalStat stat) const {
    auto it = _stats.find(stat);
    return it == _stats.end() ? 0 : it->second;
}

// Raises StatsChanged last, so listeners read finished values. It is raised on every refresh, even
// when no value differs.
void GlobalStatsManager::RefreshStats() {
    _stats.clear();
    CalculateAllStats();
    StatsChanged.Raise();
}

// Overwrites the stored values without raising an event; RefreshStats is the call that also
// announces them.
void GlobalStatsManager::CalculateAllStats() {
    for (const auto& member : Brask::EnumTraits<GlobalStat>::Members)
        if (member.value != GlobalStat::None) _stats.insert_or_assign(member.value, Calculate(member.value));
}

// Each stat other than None needs its own branch here. One without a branch is logged and stored
// as 0 at every refresh.
std::int32_t GlobalStatsManager::Calculate(GlobalStat stat) const {
    if (stat == GlobalStat::BaseLevel) return CalculateBaseLevel();
    ItemsLog::Error(Brask::TextFormat::Format("Cant calculate {0}", EnumText(stat)));
    return 0;
}

std::int32_t GlobalStatsManager::CalculateBaseLevel() const {
    // Summed in 64 bits so that many 32-bit stat levels cannot overflow on the way. The float
    // below holds whole numbers exactly only up to 16777216, so a sum of 16777217 goes into the
    // rounding as 16777216.
    std::int64_t sum = 0;
    for (const GlobalStatModificator* item : _holder.All())
        if (item->GlobalStat() == GlobalStat::BaseLevel) sum += item->StatLevel();
    return SavedRecords::RoundToInt32(static_cast<float>(sum));
}

}  // namespace Tundralis
