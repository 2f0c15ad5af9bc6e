#pragma once

#include <memory>

#include "items/ItemId.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/character/InteractionWatch.h"
#include "sdk/notifications/UpgradableObjectId.h"
#include "sdk/notifications/UpgradableObjectState.h"
#include "upgrades/windows/UpgradeObjectGoWindowViewModelBase.h"
#include "upgrades/windows/UpgradeObjectWindowContext.h"

namespace Brask::UICore {
class UIOwner;
}

namespace Tundralis {

namespace Gameplay {
class IInteractable;
}

class UpgradableObject;
class UpgradableObjectData;

// The upgrade window of an upgradable object: the section of its state (the
// items to hand over, the running upgrade, the finished upgrade; none at the
// maximum level) and the buttons that go with the state and with the player
// standing at the object. Leaving an object that waits for items, or is at its
// maximum level, closes the window; a running or finished upgrade keeps it
// without its buttons. Nothing is rebuilt while the window is off screen.
class UpgradeObjectGoWindowViewModel final : public UpgradeObjectGoWindowViewModelBase {
public:
    UpgradeObjectGoWindowViewModel(UpgradableObject& object, UpgradeObjectWindowContext context);
    ~UpgradeObjectGoWindowViewModel() override { Dispose(); }

    void HandleUpgradeButtonClick() override;
    void HandleClaimButtonClick() override;
    void HandleSkipTimeButtonClick() override;
    void Dispose() override;

    // The object's authored UI owner, else the one on its own object; null without either.
    static Brask::UICore::UIOwner* OwnerOf(UpgradableObject& object);

private:
    void RefreshViews() override;
    UpgradableObjectData* Data() const;
    bool IsThisObject(Gameplay::IInteractable& interactable) const;
    void OnInteractionStarted(Gameplay::IInteractable& interactable);
    void OnInteractionEnded(Gameplay::IInteractable& interactable);
    void UpdateViews(UpgradableObjectState state);
    bool CheckUpgradeButton(const UpgradableObjectData& data) const;
    ItemId SelectItemGivenForAd(const UpgradableObjectData& data) const;

    Engine::Ref<UpgradableObject> _object;
    UpgradableObjectId _id;
    UpgradeObjectWindowContext _c;
    Engine::Subscription _stateChanged;
    Engine::Subscription _itemChanged;
    Gameplay::InteractionWatch _interactions;
};

}  // namespace Tundralis
