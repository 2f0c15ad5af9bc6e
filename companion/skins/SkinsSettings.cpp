/*
 * Reads the table of skinable objects, accessories and item mappings from serialized fields and
 * answers lookups over it. ReadFields rebuilds the three lists; the lookups scan them front to
 * back, so the first match wins and the order of the entries matters. An inventory item becomes
 * something to draw in two steps: ToSkinAccessoryId turns it into an accessory for the current
 * breed, then GetAccessorySettings finds that accessory's layers. Returned pointers point into the
 * lists, so they do not outlive another ReadFields or a change to the vectors.
 */
#include "companion/skins/SkinsSettings.h"

#include <string>

#include "combat/enemies/VisualLayerFields.h"
#include "framework/BraskLogger.h"
#include "platform/core/ContentError.h"
#include "platform/core/FieldReader.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "tasks/core/EnumFields.h"
#include "tasks/requirements/ItemPairFields.h"

namespace Tundralis {

using Gameplay::VisualLayer;
using Gameplay::Tasks::EnumFields;
using Gameplay::Tasks::ItemPairFields;

namespace {

// Keeps the layers in field order, which matters because only the first one is shown. An empty
// array gives an empty vector, so callers must check before taking the first layer.
std::vector<VisualLayer> ReadVisualLayers(const Engine::FieldReader& owner, const char* field) {
    std::vector<VisualLayer> layers;
    for (std::size_t i = 0, n = owner.ArraySize(field); i < n; ++i)
        layers.push_back(Gameplay::VisualLayerFields::Read(owner.Element(field, i)));
    return layers;
}

// Read as a plain integer with NoAccessory (-1) as the fallback, so an entry without the field
// does not turn into the accessory numbered 0.
AccessoryId ReadAccessory(const Engine::FieldReader& fields, const char* field) {
    return static_cast<AccessoryId>(fields.Int(field, static_cast<int>(NoAccessory)));
}

// Falls back to the number for a value the enumeration has no name for: an unnamed 250 is written
// as "250", so the log line still identifies it.
template <typename E>
std::string SkinsSettingsNameOf(E value) {
    const std::string_view name = Brask::EnumName(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

}  // namespace

// The shared accessory takes precedence: with _sameForAll set, _data is never looked at. Otherwise
// the first pair of that breed decides, and a breed without a pair gives NoAccessory.
AccessoryId AcessoryForSkin::Get(SkinId skinId) const {
    if (_sameForAll) return _accessoryId;
    for (const auto& entry : _data)
        if (entry.first == skinId) return entry.second;
    return NoAccessory;
}

void SkinsSettings::ReadFields(Engine::FieldReader& fields) {
    // Each list is emptied before it is filled, so reading a second time replaces the entries
    // instead of doubling them.
    _skinableObjects.clear();
    for (std::size_t i = 0, n = fields.ArraySize("_skinableObjects"); i < n; ++i) {
        const Engine::FieldReader entry = fields.Element("_skinableObjects", i);
        SkinableObjectSettings object;
        object.SkinableId = EnumFields::Read(entry, "SkinableId", SkinableObjectId::None);
        for (std::size_t s = 0, skins = entry.ArraySize("SkinsData"); s < skins; ++s) {
            const Engine::FieldReader skin = entry.Element("SkinsData", s);
            object.SkinsData.push_back({EnumFields::Read(skin, "Id", SkinId::None), ReadVisualLayers(skin, "BaseLayers")});
        }
        _skinableObjects.push_back(std::move(object));
    }
    _accessories.clear();
    for (std::size_t i = 0, n = fields.ArraySize("_accessories"); i < n; ++i) {
        const Engine::FieldReader entry = fields.Element("_accessories", i);
        _accessories.push_back({ReadAccessory(entry, "AccessoryId"),
                                EnumFields::Read(entry, "AccessoryType", AccessoryType::None),
                                ReadVisualLayers(entry, "AccessoryLayers")});
    }
    _itemIDToAccessoryIDMap.clear();
    for (std::size_t i = 0, n = fields.ArraySize("_itemIDToAccessoryIDMap"); i < n; ++i) {
        const Engine::FieldReader entry = fields.Element("_itemIDToAccessoryIDMap", i);
        AcessoryForSkin item;
        item.ItemId = ItemPairFields::ReadItemId(entry, "ItemId");
        item._sameForAll = entry.Bool("_sameForAll");
        // Both forms are read whatever _sameForAll says; the choice between them is made later, in
        // Get.
        item._accessoryId = ReadAccessory(entry, "_accessoryId");
        for (std::size_t d = 0, data = entry.ArraySize("_data"); d < data; ++d) {
            const Engine::FieldReader pair = entry.Element("_data", d);
            item._data.emplace_back(EnumFields::Read(pair, "SkinId", SkinId::None), ReadAccessory(pair, "AccessoryId"));
        }
        _itemIDToAccessoryIDMap.push_back(std::move(item));
    }
}

const SkinableObjectSettings* SkinsSettings::Get(SkinableObjectId id) const {
    for (const SkinableObjectSettings& object : _skinableObjects)
        if (object.SkinableId == id) return &object;
    // Only a missing object is logged. A missing skin or accessory comes back as a silent null
    // from the other lookups.
    Brask::BraskLogger::LogError("[SkinsSettings] Skinable object with id " + SkinsSettingsNameOf(id) + " not found in the settings!");
    return nullptr;
}

const SkinSettings* SkinsSettings::GetSkinSettings(SkinableObjectId id, SkinId skinId) const {
    // Goes through Get, so an unknown object is also logged here, while a known object lacking the
    // breed is not.
    const SkinableObjectSettings* object = Get(id);
    if (object == nullptr) return nullptr;
    for (const SkinSettings& skin : object->SkinsData)
        if (skin.Id == skinId) return &skin;
    return nullptr;
}

const AccessorySettings* SkinsSettings::GetAccessorySettings(AccessoryId accessoryId) const {
    for (const AccessorySettings& accessory : _accessories)
        if (accessory.Id == accessoryId) return &accessory;
    return nullptr;
}

// The first entry of the item settles the answer, even when it has nothing for the breed: a later
// entry of the same item is not consulted.
AccessoryId SkinsSettings::ToSkinAccessoryId(ItemId itemId, SkinId skinId) const {
    for (const AcessoryForSkin& item : _itemIDToAccessoryIDMap)
        if (item.ItemId == itemId) return item.Get(skinId);
    return NoAccessory;
}

}  // namespace Tundralis
