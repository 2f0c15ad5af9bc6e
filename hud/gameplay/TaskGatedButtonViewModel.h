#pragma once

#include <functional>

#include "framework/reactive/ReactiveProperty.h"
#include "hud/gameplay/IGameplayWindowBaseButtonViewModel.h"
#include "platform/core/Event.h"

namespace Tundralis {
class IGameplaySessionTasks;
class SettingsModel;
}  // namespace Tundralis

namespace Tundralis::UI {

// The base of the feature buttons shown from a story task on: visible while
// there is a current task whose absolute number reaches the remote key (and
// the extra rule holds), evaluated at construction and at every task change.
class TaskGatedButtonViewModel : public IGameplayWindowBaseButtonViewModel {
public:
    // Either may be absent: the button stays hidden.
    TaskGatedButtonViewModel(IGameplaySessionTasks* session, const SettingsModel* settings,
                             std::function<int()> taskToShow);
    ~TaskGatedButtonViewModel() override;

    Brask::Reactive::IReactiveProperty<bool>& IsVisible() override { return _isVisible; }
    // Stops following the story; a second call does nothing.
    void Dispose() override;
    void UpdateVisibility();

protected:
    // A further rule of the button; true when it has none.
    virtual bool ExtraRule() const { return true; }
    // Call once the derived part is built: the first evaluation may read it.
    void Start();

    IGameplaySessionTasks* _gameplaySessionModel;
    const SettingsModel* _settingsModel;

private:
    std::function<int()> _taskToShow;
    Brask::Reactive::ReactiveProperty<bool> _isVisible{false};
    Engine::Subscription _currentTaskChanged;
};

}  // namespace Tundralis::UI
