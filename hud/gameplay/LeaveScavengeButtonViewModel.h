#pragma once

#include "framework/reactive/ReactiveProperty.h"
#include "hud/buttons/HintedButtonViewModel.h"
#include "hud/gameplay/ILeaveToBaseButtonViewModel.h"
#include "platform/core/Event.h"

namespace Tundralis {
class IActiveScavengeSource;
class ItemSourceModel;
class IModelsHolder;
class IScavengeLeaveSummary;
class IScavengeTaskCompletion;
namespace Gameplay {
class IGameplayCameraEvents;
}
}  // namespace Tundralis

namespace Tundralis::UI {

// The scavenge panel's leave button: the completed look once the location is
// exhausted (at once for a scavenge whose task asks for no resources), a
// press hint when that happens, when the item-source service points at the
// exit and when the camera turns to the task's target (not while an item
// collection is unfinished); a tap opens the leave summary.
class LeaveScavengeButtonViewModel final : public HintedButtonViewModel, public ILeaveToBaseButtonViewModel {
public:
    explicit LeaveScavengeButtonViewModel(IModelsHolder& models);
    ~LeaveScavengeButtonViewModel() override;

    Brask::Reactive::IReactiveProperty<bool>& IsCompletedStateShowing() override { return _isCompletedStateShowing; }
    void HandleButtonClick() override;
    // Stops listening; a second call does nothing.
    void Dispose() override;

private:
    bool IsTaskUnfinishedItemCollection() const;

    IScavengeTaskCompletion* _scavengeModel = nullptr;
    IActiveScavengeSource* _scavengesModel = nullptr;
    IScavengeLeaveSummary* _leaveSummary = nullptr;
    ItemSourceModel* _itemSourceModel = nullptr;
    Gameplay::IGameplayCameraEvents* _gameplayCameraModel = nullptr;
    Brask::Reactive::ReactiveProperty<bool> _isCompletedStateShowing{false};
    Engine::Subscription _completionChanged;
    Engine::Subscription _focusingOnExit;
    Engine::Subscription _focusOnTaskObject;
    bool _disposed = false;
};

}  // namespace Tundralis::UI
