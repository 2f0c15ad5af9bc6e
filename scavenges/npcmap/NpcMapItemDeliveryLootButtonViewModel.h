#pragma once

#include <string>

#include "framework/SerializableGuid.h"
#include "framework/reactive/ReactiveProperty.h"
#include "items/views/AliveToken.h"
#include "platform/core/Event.h"
#include "scavenges/npcmap/INpcMapItemButtonViewModel.h"
#include "scavenges/npcmap/NpcMapContext.h"

namespace Engine {
class ScriptableObject;
}

namespace Tundralis::UI {

// The button of a delivery contact: the delivery settings' look and text;
// active once the story reaches the contact's task; its mark shows while the
// source's delivery is due. The active tap opens the source's own window
// (looked up again, the source may have left with its scene).
class NpcMapItemDeliveryLootButtonViewModel final : public INpcMapItemButtonViewModel {
public:
    static constexpr const char* LockedToast = "Progress to unlock";

    NpcMapItemDeliveryLootButtonViewModel(const NpcMapContext& context, const SerializableGuid& source,
                                          const Engine::ScriptableObject* taskToUnlock);
    ~NpcMapItemDeliveryLootButtonViewModel() override { Dispose(); }

    const std::string& TypeIcon() const override { return _typeIcon; }
    const std::string& TypeBgIcon() const override { return _typeBackgroundIcon; }
    const std::string& ButtonText() const override { return _buttonLabelText; }
    bool IsActive() const override { return _isActive; }
    Brask::Reactive::IReactiveProperty<bool>* ShowCraftFinishedNotification() override { return &_showFinishedNotification; }
    void HandleActiveButtonClick() override;
    void HandleInactiveButtonClick() override;
    void Dispose() override;

private:
    void UpdateNotification();

    NpcMapContext _c;
    SerializableGuid _source;
    std::string _typeIcon;
    std::string _typeBackgroundIcon;
    std::string _buttonLabelText;
    bool _isActive = false;
    bool _disposed = false;
    Brask::Reactive::ReactiveProperty<bool> _showFinishedNotification;
    AliveToken _alive;
    Engine::Subscription _finished;
    Engine::Subscription _claimed;
    Engine::Subscription _started;
};

}  // namespace Tundralis::UI
