#pragma once

#include <string>
#include <vector>

#include "crafting/CraftersGroupSettings.h"
#include "crafting/MultiCrafter.h"
#include "crafting/WorkshopId.h"
#include "framework/reactive/ReactiveProperty.h"
#include "items/views/AliveToken.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "scavenges/npcmap/INpcMapItemButtonViewModel.h"
#include "scavenges/npcmap/NpcMapContext.h"

namespace Tundralis::UI {

// A crafter role button of the NPC map: active once the story reaches the
// entry's task; its mark shows while one of the crafter's workshops holds a
// finished craft. The active tap opens the role's window, the inactive one
// says "Progress to unlock".
class NpcMapItemBaseButtonViewModel : public INpcMapItemButtonViewModel {
public:
    static constexpr const char* LockedToast = "Progress to unlock";

    NpcMapItemBaseButtonViewModel(const NpcMapContext& context, const Tundralis::Crafter& entry, MultiCrafter& crafter);
    ~NpcMapItemBaseButtonViewModel() override { Dispose(); }

    const std::string& TypeIcon() const override { return _entry.TypeIcon; }
    const std::string& TypeBgIcon() const override { return _entry.TypeBgIcon; }
    const std::string& ButtonText() const override { return _entry.ButtonName; }
    bool IsActive() const override { return _isActive; }
    Brask::Reactive::IReactiveProperty<bool>* ShowCraftFinishedNotification() override {
        return &_showCraftFinishedNotification;
    }
    void HandleActiveButtonClick() override;
    void HandleInactiveButtonClick() override;
    void Dispose() override;

    Tundralis::CrafterId EntryCrafter() const { return _entry.CrafterId; }

protected:
    virtual void ShowWindow(ICrafterNPC& crafter) = 0;
    const NpcMapContext& Context() const { return _c; }

private:
    bool IsCraftersWorkshop(WorkshopId workshop) const;
    void UpdateNotification();

    NpcMapContext _c;
    Tundralis::Crafter _entry;
    Engine::Ref<MultiCrafter> _crafter;
    std::vector<WorkshopId> _workshops;
    bool _isActive = false;
    bool _disposed = false;
    Brask::Reactive::ReactiveProperty<bool> _showCraftFinishedNotification;
    AliveToken _alive;
    Engine::Subscription _craftFinished;
    Engine::Subscription _craftedItemsClaimed;
};

// The trader's button: its trade window.
class NpcMapItemTraderButtonViewModel final : public NpcMapItemBaseButtonViewModel {
public:
    using NpcMapItemBaseButtonViewModel::NpcMapItemBaseButtonViewModel;

protected:
    void ShowWindow(ICrafterNPC& crafter) override;
};

// The big crafter's button: its craft window.
class NpcMapItemCrafterButtonViewModel final : public NpcMapItemBaseButtonViewModel {
public:
    using NpcMapItemBaseButtonViewModel::NpcMapItemBaseButtonViewModel;

protected:
    void ShowWindow(ICrafterNPC& crafter) override;
};

// The weapon trader's button: the weapon shop.
class NpcMapItemWeaponTraderButtonViewModel final : public NpcMapItemBaseButtonViewModel {
public:
    using NpcMapItemBaseButtonViewModel::NpcMapItemBaseButtonViewModel;

protected:
    void ShowWindow(ICrafterNPC& crafter) override;
};

// The base-level upgrades trader's button: the improvements window.
class NpcMapItemBaseLevelUpgradesTraderButtonViewModel final : public NpcMapItemBaseButtonViewModel {
public:
    using NpcMapItemBaseButtonViewModel::NpcMapItemBaseButtonViewModel;

protected:
    void ShowWindow(ICrafterNPC& crafter) override;
};

}  // namespace Tundralis::UI
