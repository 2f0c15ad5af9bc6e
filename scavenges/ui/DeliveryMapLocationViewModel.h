#pragma once

#include <string>
#include <vector>

#include "scavenges/ui/IScavengeMapLocationViewModel.h"

namespace Tundralis {

class IModelsHolder;
class ILootDeliverable;
class ItemsSettings;
class LootDeliveryContactSettings;

// A loot-delivery contact on the map: its place's picture and name, the loot
// it always brings, always level 1, the NPC's picture once unlocked; a tap
// opens the contact's own delivery window.
class DeliveryMapLocationViewModel final : public IScavengeMapLocationViewModel {
public:
    DeliveryMapLocationViewModel(ILootDeliverable& source, const LootDeliveryContactSettings* contact,
                                 const ItemsSettings* items, IModelsHolder& models, bool isUnlocked);

    const std::string& LocationIcon() const override { return _locationIcon; }
    const std::string& LocationTitle() const override { return _locationTitle; }
    const std::string& LevelString() const override { return _levelString; }
    const std::vector<std::string>& ItemsSprites() const override { return _itemsSprites; }
    bool IsUnlocked() const override { return _isUnlocked; }
    const std::string& NpcIcon() const override { return _npcIcon; }
    void HandleButtonClick() override;
    void Dispose() override {}

private:
    ILootDeliverable& _source;
    IModelsHolder& _models;
    std::string _locationIcon;
    std::string _locationTitle;
    std::string _levelString = "1";
    std::vector<std::string> _itemsSprites;
    bool _isUnlocked;
    std::string _npcIcon;
};

}  // namespace Tundralis
