/*
 * Keeps at most one press hint over a HUD button and takes it down again. The view supplies the
 * target and the owner through ProvideHintRequirements; ShowHint passes both to the UI model and
 * keeps a reference to the hint it gets back. While that reference is alive, a further request
 * restarts the hint. Clicks, windows that are not hints owners and the hint's own end all go
 * through HideHint. Callbacks that may outlive the button check the shared _alive flag before they
 * touch it.
 */
#include "hud/buttons/HintedButtonViewModel.h"

#include <algorithm>
#include <type_traits>
#include <typeindex>

#include "framework/TypeExtensions.h"
#include "hud/UIModelPersistentAdapter.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "spine/models/FindModel.h"
#include "spine/models/IModelsHolder.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/core/Task.h"
#include "tasks/core/TaskSettings.h"
#include "ui_framework/entity/IHintsOwner.h"
#include "ui_framework/entity/Window.h"
#include "ui_framework/facade/UIModel.h"
#include "ui_framework/hints/HintParams.h"
#include "ui_framework/hints/PressHint.h"

namespace Tundralis::UI {

// The second test in the WindowShown handler relies on this relation, so the build stops if it
// ceases to hold.
static_assert(std::is_base_of_v<Brask::UICore::IHintsOwner, Brask::UICore::Window>);

HintedButtonViewModel::HintedButtonViewModel(IModelsHolder& modelsHolder, bool showHintOnOpen)
    : _showHintOnOpen(showHintOnOpen) {
    _gameplaySessionModel = FindModel<IGameplaySessionTasks>(modelsHolder);
    auto* adapter = modelsHolder.Get<UIModelPersistentAdapter>(true);
    _uiModel = adapter != nullptr ? adapter->GetUIModel() : nullptr;
    // Without a UI model nothing is listened to, and ShowHint and HideHint make no UI calls.
    if (_uiModel != nullptr)
        _windowShown = Engine::Subscription(_uiModel->WindowShown, [this](std::type_index window) {
            // A window the hint belongs over keeps it. Every Window is a hints
            // owner, which the registry does not list among its bases.
            const bool hintsOwner =
                Brask::TypeExtensions::InheritsOrImplements(window, std::type_index(typeid(Brask::UICore::IHintsOwner))) ||
                Brask::TypeExtensions::InheritsOrImplements(window, std::type_index(typeid(Brask::UICore::Window)));
            if (!hintsOwner) HideHint();
        });
}

// The flag is cleared as well as released, because a callback that has locked the token keeps the
// bool itself alive. Dispose resolves to this class's version here, so a derived class with its
// own cleanup must call it from its own destructor.
HintedButtonViewModel::~HintedButtonViewModel() {
    *_alive = false;
    Dispose();
}

std::function<void()> HintedButtonViewModel::WhileAlive(std::function<void()> action) const {
    std::weak_ptr<bool> alive = _alive;
    // Only a weak pointer is captured, so holding the returned function does not prolong the
    // token's life.
    return [alive, action = std::move(action)] {
        if (auto live = alive.lock(); live && *live && action) action();
    };
}

void HintedButtonViewModel::ProvideHintRequirements(Engine::RectTransform* target, Brask::UICore::IHintsOwner* hintsOwner) {
    _hintTarget = Engine::Ref<Engine::RectTransform>(target);
    _hintsOwner = hintsOwner;
    // Both fields must be set before this call, which reads them. Passing true shows the hint even
    // over an inactive target.
    if (_showHintOnOpen) ShowHint(true);
}

void HintedButtonViewModel::ShowHint(bool ignoreInactive) {
    Engine::RectTransform* target = _hintTarget.Get();
    // A null target counts as inactive here; with ignoreInactive it goes on into the hint's
    // parameters as null.
    if (!ignoreInactive && (target == nullptr || !target->GetGameObject()->IsActiveInHierarchy())) return;
    if (Brask::UICore::PressHint* active = _activeHint.Get()) {
        active->Reset();
        return;
    }
    if (_uiModel == nullptr) return;
    Brask::UICore::PressHint* shown = _uiModel->ShowHint<Brask::UICore::PressHint>(
        Brask::UICore::HintParams(_hintsOwner, target, false),
        [alive = std::weak_ptr<bool>(_alive), this, ui = Engine::Ref<Brask::UICore::UIModel>(_uiModel),
         owner = _hintsOwner](Brask::UICore::PressHint* hint) {
            // A button let go while its hint runs leaves the hint to hide itself.
            hint->Init([alive, this, ui, self = Engine::Ref<Brask::UICore::PressHint>(hint), owner] {
                // A living button goes through its own HideHint, which also clears _activeHint.
                // Otherwise only the captured values are used, never a member.
                if (auto live = alive.lock(); live && *live) {
                    HideHint();
                    return;
                }
                if (ui.IsAlive() && self.IsAlive()) ui.Get()->HideHint(self.Get(), owner);
            });
        });
    _activeHint = Engine::Ref<Brask::UICore::PressHint>(shown);
}

void HintedButtonViewModel::HideHint() {
    Brask::UICore::PressHint* active = _activeHint.Get();
    // Cleared before the UI call, so a nested or repeated HideHint finds no hint and does nothing.
    _activeHint.Reset();
    if (active != nullptr && _uiModel != nullptr) _uiModel->HideHint(active, _hintsOwner);
}

void HintedButtonViewModel::HandleButtonClick() { HideHint(); }

bool HintedButtonViewModel::CheckIsCurrentTaskHint(Gameplay::Tasks::TaskHintType type) const {
    const Gameplay::Tasks::Task* task = _gameplaySessionModel != nullptr ? _gameplaySessionModel->CurrentTask() : nullptr;
    if (task == nullptr) return false;
    const auto& types = task->Settings().HintTypes();
    return std::find(types.begin(), types.end(), type) != types.end();
}

void HintedButtonViewModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _windowShown = Engine::Subscription();
}

}  // namespace Tundralis::UI
