#pragma once

#include <string>

#include "framework/SerializableGuid.h"
#include "scavenges/npcmap/INpcMapItemViewModel.h"
#include "scavenges/npcmap/NpcMapContext.h"

namespace Tundralis {
class CraftersGroupSettings;
class LootDeliveryContactSettings;
}  // namespace Tundralis

namespace Tundralis::UI {

// A crafter group of the map: its NPC's portrait and name and a button per
// crafter of its list that the scene has, by the crafter's kind (trader, big
// crafter, weapon trader, base-level upgrades trader; others get none).
class NpcMapItemViewModel final : public INpcMapItemViewModel {
public:
    NpcMapItemViewModel(const NpcMapContext& context, const CraftersGroupSettings& group);
    ~NpcMapItemViewModel() override { Dispose(); }

    const std::string& NpcIcon() const override { return _npcIcon; }
    const std::string& NpcName() const override { return _npcName; }
    const ButtonList& Buttons() const override { return _buttons; }
    void Dispose() override;

private:
    std::string _npcIcon;
    std::string _npcName;
    ButtonList _buttons;
};

// A delivery contact of the map: its portrait and name and one delivery button.
class NpcMapDeliveryItemViewModel final : public INpcMapItemViewModel {
public:
    NpcMapDeliveryItemViewModel(const NpcMapContext& context, const LootDeliveryContactSettings& contact);
    ~NpcMapDeliveryItemViewModel() override { Dispose(); }

    const std::string& NpcIcon() const override { return _npcIcon; }
    const std::string& NpcName() const override { return _npcName; }
    const ButtonList& Buttons() const override { return _buttons; }
    void Dispose() override;

private:
    std::string _npcIcon;
    std::string _npcName;
    ButtonList _buttons;
};

}  // namespace Tundralis::UI
