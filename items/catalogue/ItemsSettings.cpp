/*
 * Loads the item catalogue and answers lookups by id, tool kind and level. ReadFields reads each
 * authored list through ReadList, which creates and owns the entries, and then calls Rebuild to
 * derive the id index, the equipment list and the three tool lists. All of these derived
 * containers hold raw pointers into the owning lists, so they have to be rebuilt whenever a list
 * is replaced. The lookups never change the catalogue.
 */
#include "items/catalogue/ItemsSettings.h"

#include <string>

#include <nlohmann/json.hpp>

#include "framework/TextFormat.h"
#include "items/ItemsLog.h"
#include "items/catalogue/ItemIdHelper.h"
#include "platform/core/FieldReader.h"
#include "platform/core/TypeRegistry.h"

namespace Tundralis {

namespace {

// Builds the new list aside and moves it into target only after the last entry has been read. The
// move frees the previous entries, so pointers to them are invalid from then on.
template <typename T>
void ReadList(const Engine::FieldReader& fields, std::string_view field, ItemsSettings::List<T>& target) {
    ItemsSettings::List<T> list;
    const size_t count = fields.ArraySize(field);
    list.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader entry = fields.Element(field, i);
        std::unique_ptr<T> settings;
        // A missing "$type" and an explicit null both mean the list's own class T.
        if (const nlohmann::json* type = entry.Raw("$type"); type != nullptr && !type->is_null()) {
            if (!type->is_string()) entry.Fail("$type", "expected the name of a registered type");
            try {
                settings = Engine::TypeRegistry::Global().Create<T>(type->get_ref<const std::string&>());
            } catch (const Engine::TypeError& error) {
                // Rethrown as a field error so that the message is tied to this entry. The code
                // counts on Fail not returning: settings is still null here and is dereferenced
                // below.
                entry.Fail("$type", error.what());
            }
        } else {
            settings = std::make_unique<T>();
        }
        // A virtual call, so a subclass named by "$type" reads its own fields as well.
        settings->ReadFields(entry);
        list.push_back(std::move(settings));
    }
    target = std::move(list);
}

// The first entry of an id wins; later ones are skipped silently.
template <typename T>
void AddAll(ItemsSettings::Dictionary& all, const ItemsSettings::List<T>& list) {
    for (const auto& entry : list) all.insert(entry->Id(), entry.get());
}

// Clears first because each tool list comes from exactly one authored list. The pointers are
// stored as the base class, which lets the lookups treat all tool kinds alike.
template <typename T>
void AppendTools(std::vector<const GatheringToolItemSettings*>& tools, const ItemsSettings::List<T>& list) {
    tools.clear();
    for (const auto& entry : list) tools.push_back(entry.get());
}

// Doesn't clear, because several authored lists are gathered into one vector; Rebuild empties it
// beforehand.
template <typename T>
void AppendEquipment(std::vector<const EquipmentSettings*>& equipment, const ItemsSettings::List<T>& list) {
    for (const auto& entry : list) equipment.push_back(entry.get());
}

}  // namespace

void ItemsSettings::ReadFields(Engine::FieldReader& fields) {
    ReadList(fields, "_resources", _resources);
    ReadList(fields, "_uniqueResources", _uniqueResources);
    ReadList(fields, "_cloth", _cloth);
    ReadList(fields, "_gatheringTools", _gatheringTools);
    ReadList(fields, "_shovelTools", _shovelTools);
    ReadList(fields, "_flameThrowers", _flameThrowers);
    ReadList(fields, "_guns", _guns);
    ReadList(fields, "_sniperRifles", _sniperRifles);
    ReadList(fields, "_sniperComponents", _sniperComponents);
    ReadList(fields, "_outfits", _outfits);
    ReadList(fields, "_drafts", _drafts);
    ReadList(fields, "_currencies", _currencies);
    ReadList(fields, "_tokens", _tokens);
    ReadList(fields, "_storyItems", _storyItems);
    ReadList(fields, "_keys", _keys);
    ReadList(fields, "_blueprintItems", _blueprintItems);
    ReadList(fields, "_toolSkins", _toolSkins);
    ReadList(fields, "_dogCosmeticsSettings", _dogCosmeticsSettings);
    ReadList(fields, "_dogSkinSettings", _dogSkinSettings);
    ReadList(fields, "_snowbikeSkinSettingsList", _snowbikeSkinSettingsList);
    ReadList(fields, "_baseLevelUpgradeItems", _baseLevelUpgradeItems);
    ReadList(fields, "_specialEquipmentItems", _specialEquipmentItems);
    // Has to come last: the derived containers still refer to the entries that the reads above
    // replaced.
    Rebuild();
}

void ItemsSettings::Rebuild() {
    // The cached id sets describe the catalogue as it was.
    ItemIdHelper::ResetCachedIds();
    _allItems.clear();
    _equipment.clear();
    // The order of these calls decides which entry keeps a shared id: one used in both _resources
    // and _drafts stays with the resource. It also sets the order in which All returns the
    // entries.
    AddAll(_allItems, _resources);
    AddAll(_allItems, _uniqueResources);
    AddAll(_allItems, _cloth);
    AddAll(_allItems, _gatheringTools);
    AddAll(_allItems, _guns);
    AddAll(_allItems, _sniperRifles);
    AddAll(_allItems, _sniperComponents);
    AddAll(_allItems, _outfits);
    AddAll(_allItems, _drafts);
    AddAll(_allItems, _currencies);
    AddAll(_allItems, _tokens);
    AddAll(_allItems, _storyItems);
    AddAll(_allItems, _keys);
    AddAll(_allItems, _flameThrowers);
    AddAll(_allItems, _shovelTools);
    AddAll(_allItems, _blueprintItems);
    AddAll(_allItems, _toolSkins);
    AddAll(_allItems, _dogCosmeticsSettings);
    AddAll(_allItems, _dogSkinSettings);
    AddAll(_allItems, _snowbikeSkinSettingsList);
    AddAll(_allItems, _baseLevelUpgradeItems);
    AddAll(_allItems, _specialEquipmentItems);

    // Unlike the index, this list keeps entries with a shared id. It replaces anything put in
    // through SetEquipment.
    AppendEquipment(_equipment, _outfits);
    AppendEquipment(_equipment, _guns);
    AppendEquipment(_equipment, _sniperRifles);
    AppendEquipment(_equipment, _toolSkins);
    AppendEquipment(_equipment, _dogCosmeticsSettings);
    AppendEquipment(_equipment, _dogSkinSettings);
    AppendEquipment(_equipment, _snowbikeSkinSettingsList);
    AppendEquipment(_equipment, _specialEquipmentItems);

    AppendTools(_mainTools, _gatheringTools);
    AppendTools(_shovels, _shovelTools);
    AppendTools(_flamethrowers, _flameThrowers);
}

// Null means the kind has no list at all; a known kind without entries gives a pointer to an empty
// vector. The pointer refers to a member, so it lives as long as the catalogue.
const std::vector<const GatheringToolItemSettings*>* ItemsSettings::ToolsOfType(GatheringToolType type) const {
    switch (type) {
        case GatheringToolType::Main: return &_mainTools;
        case GatheringToolType::Flamethrower: return &_flamethrowers;
        case GatheringToolType::Shovel: return &_shovels;
        default: return nullptr;
    }
}

const GatheringToolItemSettings* ItemsSettings::GetGatheringToolForLevel(GatheringToolType type, int level) const {
    const auto* tools = ToolsOfType(type);
    if (tools == nullptr) return nullptr;
    for (const GatheringToolItemSettings* tool : *tools)
        if (tool->Level() == level) return tool;
    return nullptr;
}

// With levels 1, 2, 4 and target 3, the candidate goes from 1 to 2, and 4 is refused because it
// lies above the target, so the result is 2. With levels 4, 5 and target 3, the first entry stays.
// Among equal lower levels the earlier entry is kept, since a replacement must be strictly higher.
// An empty list gives null.
const GatheringToolItemSettings* ItemsSettings::GetGatheringToolClosestToLevel(GatheringToolType type,
                                                                               int targetLevel) const {
    const auto* tools = ToolsOfType(type);
    if (tools == nullptr) return nullptr;
    const GatheringToolItemSettings* best = nullptr;
    for (const GatheringToolItemSettings* tool : *tools) {
        if (tool->Level() == targetLevel) return tool;
        // Only a level at or below the target can replace the candidate, and only by being higher.
        if (best == nullptr || (targetLevel >= tool->Level() && best->Level() < tool->Level())) best = tool;
    }
    return best;
}

const GatheringToolItemSettings* ItemsSettings::GetGatheringToolForId(GatheringToolType type, ItemId id) const {
    const auto* tools = ToolsOfType(type);
    if (tools == nullptr) return nullptr;
    for (const GatheringToolItemSettings* tool : *tools)
        if (tool->Id() == id) return tool;
    return nullptr;
}

// Searches the tool lists, not the id index, so a tool is found even if an entry of another list
// holds its id there. For an id shared by a shovel and a flamethrower, this returns the shovel,
// while Get returns the flamethrower, which Rebuild indexes first.
const GatheringToolItemSettings* ItemsSettings::GetGatheringToolForId(ItemId id) const {
    for (GatheringToolType type : {GatheringToolType::Main, GatheringToolType::Shovel, GatheringToolType::Flamethrower})
        if (const GatheringToolItemSettings* tool = GetGatheringToolForId(type, id)) return tool;
    return nullptr;
}

// nullopt means the id belongs to no tool, which keeps it distinct from a tool whose level is 0.
std::optional<int> ItemsSettings::GetGatheringToolLevel(ItemId item) const {
    const GatheringToolItemSettings* tool = GetGatheringToolForId(item);
    if (tool == nullptr) return std::nullopt;
    return tool->Level();
}

// expectNull only silences the message; the result is the same either way. Pass true when a
// missing id is a normal outcome.
const ItemSettings* ItemsSettings::Get(ItemId id, bool expectNull) const {
    auto it = _allItems.find(id);
    if (it != _allItems.end()) return it->second;
    if (!expectNull) ItemsLog::Error(Brask::TextFormat::Format("There is no settings for item with id {0}", ItemIdText(id)));
    return nullptr;
}

// Returns a new vector on every call, but the entries still belong to the catalogue. An id
// authored twice appears once, since the index is the source.
std::vector<const ItemSettings*> ItemsSettings::All() const {
    std::vector<const ItemSettings*> all;
    all.reserve(_allItems.size());
    for (const auto& [id, settings] : _allItems) all.push_back(settings);
    return all;
}

}  // namespace Tundralis
