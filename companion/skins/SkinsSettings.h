#pragma once

#include <utility>
#include <vector>

#include "combat/enemies/VisualLayer.h"
#include "hud/inventory/SkinableObjectId.h"
#include "items/ItemId.h"
#include "items/catalogue/AccessoryId.h"
#include "items/catalogue/AccessoryType.h"
#include "items/catalogue/SkinId.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// No accessory (the enumeration's None).
inline constexpr AccessoryId NoAccessory = static_cast<AccessoryId>(-1);

// One breed of a skinable object; only the first base layer is shown.
struct SkinSettings {
    SkinId Id = SkinId::None;
    std::vector<Gameplay::VisualLayer> BaseLayers;
};

struct SkinableObjectSettings {
    SkinableObjectId SkinableId = SkinableObjectId::None;
    std::vector<SkinSettings> SkinsData;
};

// A vest or collar; only the first accessory layer is shown.
struct AccessorySettings {
    AccessoryId Id = NoAccessory;
    Tundralis::AccessoryType AccessoryType = Tundralis::AccessoryType::None;
    std::vector<Gameplay::VisualLayer> AccessoryLayers;
};

// Which accessory an inventory item is on each breed.
struct AcessoryForSkin {
    Tundralis::ItemId ItemId{};
    bool _sameForAll = false;
    AccessoryId _accessoryId = NoAccessory;
    std::vector<std::pair<SkinId, AccessoryId>> _data;

    AccessoryId Get(SkinId skinId) const;
};

// The looks of the skinable objects (the settings collection's Skins asset).
class SkinsSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(SkinsSettings, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    // Logged ("[SkinsSettings] Skinable object with id {1} not found in the settings!") and null when missing.
    const SkinableObjectSettings* Get(SkinableObjectId id) const;
    // The first skin of that id of the object; null when absent or when the object has no settings.
    const SkinSettings* GetSkinSettings(SkinableObjectId id, SkinId skinId) const;
    // The first entry of that id; null when absent.
    const AccessorySettings* GetAccessorySettings(AccessoryId accessoryId) const;
    // The accessory the item is on that breed; NoAccessory for an item the map lacks.
    AccessoryId ToSkinAccessoryId(ItemId itemId, SkinId skinId) const;

    // For settings made in code.
    std::vector<SkinableObjectSettings> _skinableObjects;
    std::vector<AccessorySettings> _accessories;
    std::vector<AcessoryForSkin> _itemIDToAccessoryIDMap;
};

}  // namespace Tundralis
