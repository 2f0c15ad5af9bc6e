/*
 * Walks from the models holder through the UI adapter and UI model to the gameplay window's
 * indicator layer. The first missing link ends the walk with null. Nothing is cached, so each call
 * looks the window up anew.
 */
#include "expeditions/goals/GoalIndicators.h"

#include "hud/UIModelPersistentAdapter.h"
#include "sdk/notifications/IGameplayWindow.h"
#include "spine/models/IModelsHolder.h"
#include "tasks/kinds/IOffScreenTargetIndicatorsViewModel.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::Gameplay {

UI::IOffScreenTargetIndicatorsViewModel* GameplayWindowIndicators(IModelsHolder* models) {
    if (models == nullptr) return nullptr;
    auto* adapter = models->Get<UI::UIModelPersistentAdapter>(true);
    Brask::UICore::UIModel* ui = adapter != nullptr ? adapter->GetUIModel() : nullptr;
    auto* window = ui != nullptr ? ui->GetWindow<UI::IGameplayWindow>() : nullptr;
    return window != nullptr ? window->OffScreenTargetIndicators() : nullptr;
}

}  // namespace Tundralis::Gameplay
