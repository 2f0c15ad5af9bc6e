#pragma once

#include <functional>
#include <memory>

#include "framework/IDisposable.h"
#include "hud/buttons/IHintedButtonViewModel.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "tasks/core/TaskHintType.h"

namespace Brask::UICore {
class PressHint;
class UIModel;
}  // namespace Brask::UICore

namespace Tundralis {
class IGameplaySessionTasks;
class IModelsHolder;
}  // namespace Tundralis

namespace Tundralis::UI {

// The base of the HUD's hinted buttons: a press hint over the button, shown
// on request (or at once when asked to show on open), restarted when asked
// again, and hidden after its presses, on a click and when a window that is
// not a hints owner is shown.
class HintedButtonViewModel : public IHintedButtonViewModel, public Brask::IDisposable {
public:
    HintedButtonViewModel(IModelsHolder& modelsHolder, bool showHintOnOpen);
    ~HintedButtonViewModel() override;

    void HandleButtonClick() override;
    void ProvideHintRequirements(Engine::RectTransform* target, Brask::UICore::IHintsOwner* hintsOwner) override;
    // An active hint stays shown: disposal only stops listening.
    void Dispose() override;

    // Nothing over a hidden button unless ignoreInactive.
    void ShowHint(bool ignoreInactive);
    void HideHint();
    bool IsHintShowing() const { return _activeHint.IsAlive(); }
    // The current task's settings list the hint type.
    bool CheckIsCurrentTaskHint(Gameplay::Tasks::TaskHintType type) const;

    bool ShowHintOnOpen() const { return _showHintOnOpen; }
    void SetShowHintOnOpen(bool show) { _showHintOnOpen = show; }

protected:
    Brask::UICore::UIModel* UiModel() const { return _uiModel; }
    // Runs the action while this button still exists: for callbacks that
    // may come after the HUD let it go (a window created later, a hint's end).
    std::function<void()> WhileAlive(std::function<void()> action) const;
    // Expires with this button.
    std::weak_ptr<bool> AliveToken() const { return _alive; }

private:
    IGameplaySessionTasks* _gameplaySessionModel = nullptr;
    Brask::UICore::UIModel* _uiModel = nullptr;
    bool _showHintOnOpen;
    Engine::Ref<Engine::RectTransform> _hintTarget;
    Brask::UICore::IHintsOwner* _hintsOwner = nullptr;
    Engine::Ref<Brask::UICore::PressHint> _activeHint;
    Engine::Subscription _windowShown;
    bool _disposed = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Tundralis::UI
