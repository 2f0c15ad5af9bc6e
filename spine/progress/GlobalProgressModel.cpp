#include "spine/progress/GlobalProgressModel.h"

#include <cstddef>

#include "spine/progress/GlobalProgressSettings.h"
#include "spine/progress/IGameEndWindowPresenter.h"
#include "spine/root/GameStateBase.h"
#include "spine/root/IGameStatesSwitcher.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/switching/SceneSwitchingModel.h"

namespace Tundralis {

GlobalProgressModel::GlobalProgressModel(IGameStatesSwitcher& gameStatesController,
                                         const LocalSettingsCollection& localSettings,
                                         SceneSwitchingModel& sceneSwitchingModel, IGameEndWindowPresenter& uiModel)
    : _gameStatesController(gameStatesController),
      _globalProgressSettings(localSettings.GlobalProgress<GlobalProgressSettings>()),
      _sceneSwitchingModel(sceneSwitchingModel),
      _uiModel(uiModel) {}

void GlobalProgressModel::UpdateCurrentScene() {
    const std::int32_t index = _data.CurrentSceneIndex();
    if (_globalProgressSettings != nullptr && index >= 0 &&
        static_cast<std::size_t>(index) < _globalProgressSettings->ScenesSequence().size()) {
        _currentScene = _globalProgressSettings->ScenesSequence()[static_cast<std::size_t>(index)];
    } else {
        _currentScene = Scene::GameCompletedScene;
    }
}

GameStateType GlobalProgressModel::GetCurrentGameState() const {
    if (_currentScene == Scene::None) return GameStateType::GameCompleted;
    for (const GameStateBase* state : _gameStatesController.GameStates()) {
        if (state->GetRequiredScene() == _currentScene) return state->GetStateType();
    }
    return GameStateType::GameCompleted;
}

void GlobalProgressModel::CompleteScene() {
    _data.SetCurrentSceneIndex(_data.CurrentSceneIndex() + 1);
    UpdateCurrentScene();
    SceneCompleted.Raise();
}

void GlobalProgressModel::LoadNextScene() {
    const GameStateType state = GetCurrentGameState();
    if (_currentScene == Scene::None || _currentScene == Scene::GameCompletedScene || state == GameStateType::None ||
        state == GameStateType::GameCompleted) {
        _uiModel.ShowGameEndWindow();
        return;
    }
    _sceneSwitchingModel.SwitchScene(_currentScene, state, false);
}

}  // namespace Tundralis
