#pragma once

#include <string>
#include <vector>

#include "hud/inventory/SkinableObjectId.h"
#include "items/catalogue/AccessoryId.h"
#include "items/catalogue/SkinId.h"
#include "platform/core/OrderedMap.h"
#include "spine/models/ModelDataBase.h"

namespace Tundralis {

// The saved look of one skinable object: its breed and the accessories worn, in order.
struct SkinSaveData {
    SkinableObjectId Id = SkinableObjectId::None;
    Tundralis::SkinId SkinId = Tundralis::SkinId::DogBreed_Belgian;
    std::vector<AccessoryId> AccessoryIds;

    // {"Id":..,"SkinId":..,"AccessoryIds":[..]}, appended.
    void AppendJson(std::string& out) const;
    // Takes the three members from a saved record; false (nothing changed) when the text is not one.
    bool ReadJson(const std::string& key, const std::string& text);
};

// The looks of the group SkinsModels: one key per record, the id's name
// ("DogCompanionSkin"), holding the record's JSON.
class SkinsModelSaveData final : public ModelDataBase {
public:
    using Records = Engine::OrderedMap<SkinableObjectId, SkinSaveData>;

    explicit SkinsModelSaveData(const std::vector<SkinableObjectId>& ids);

    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::SkinsModels; }
    const Records& Skins() const { return _skins; }

    // Adds a fresh record unless one exists.
    void RegisterSkinData(SkinableObjectId id);
    // SkinId::None and a new empty list for a missing record (logged as information).
    Tundralis::SkinId GetSkinId(SkinableObjectId id) const;
    std::vector<AccessoryId> GetEquippedAccessories(SkinableObjectId id) const;
    // A missing record is logged as an error and nothing changes.
    void ChangeSkin(SkinableObjectId id, Tundralis::SkinId skinId);
    void AddAccessory(SkinableObjectId id, AccessoryId accessoryId);
    // Removes the first occurrence.
    void RemoveAccessory(SkinableObjectId id, AccessoryId accessoryId);

    static std::string KeyOf(SkinableObjectId id);

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    SkinSaveData* Find(SkinableObjectId id, bool logError);
    const SkinSaveData* Find(SkinableObjectId id) const;

    Records _skins;
    std::string _text;  // reused by every save
};

}  // namespace Tundralis
