/*
 * Turns the saved story index into the current scene, and that scene into a game state. Loading
 * the data and CompleteScene both end in UpdateCurrentScene, which keeps _currentScene in step
 * with the index in _data. LoadNextScene acts on the scene already computed and does not advance
 * the index, so CompleteScene has to run first for the story to move on.
 */
#include "spine/progress/GlobalProgressModel.h"

#include <cstddef>
#include <string>

#include "framework/save/DataKeysHelper.h"
#include "framework/save/LocalSaveCombined.h"
#include "platform/core/ContentError.h"
#include "platform/core/Runtime.h"
#include "platform/io/Application.h"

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
    // The sign is tested before the cast, as a negative index would wrap to a huge size_t. With 5
    // scenes, 0 to 4 pick a scene, 5 is the finished story and 6 is reported; without settings the
    // story counts as finished and nothing is reported.
    if (_globalProgressSettings != nullptr && index >= 0 &&
        static_cast<std::size_t>(index) < _globalProgressSettings->ScenesSequence().size()) {
        _currentScene = _globalProgressSettings->ScenesSequence()[static_cast<std::size_t>(index)];
    } else {
        _currentScene = Scene::GameCompletedScene;
        // One past the last scene is a finished story; further than that no
        // story gets: the save is damaged, and said so by its key rather than
        // by the scene it cannot lead to.
        const std::size_t scenes =
            _globalProgressSettings != nullptr ? _globalProgressSettings->ScenesSequence().size() : 0;
        if (_globalProgressSettings != nullptr && static_cast<std::size_t>(index) > scenes) {
            if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent())
                runtime->ReportContentFailure(Engine::ContentError(
                    (Engine::Application::PersistentDataPath() / Brask::LocalSaveCombined::SaveDirectoryName /
                     Brask::LocalSaveCombined::SaveFileName)
                        .string(),
                    "", std::string(Brask::DataKeysHelper::SimpleKeyToString(Brask::SimpleDataKey::CurrentSceneIndex)),
                    "the story index " + std::to_string(index) + " is past the story's end (" +
                        std::to_string(scenes) + " scenes)"));
        }
    }
}

GameStateType GlobalProgressModel::GetCurrentGameState() const {
    // None is held until the data has been loaded.
    if (_currentScene == Scene::None) return GameStateType::GameCompleted;
    for (const GameStateBase* state : _gameStatesController.GameStates()) {
        if (state->GetRequiredScene() == _currentScene) return state->GetStateType();
    }
    return GameStateType::GameCompleted;
}

void GlobalProgressModel::CompleteScene() {
    // The index moves first, the scene is derived from it and the event comes last, so a
    // subscriber already reads the new scene.
    _data.SetCurrentSceneIndex(_data.CurrentSceneIndex() + 1);
    UpdateCurrentScene();
    SceneCompleted.Raise();
}

void GlobalProgressModel::LoadNextScene() {
    const GameStateType state = GetCurrentGameState();
    // GetCurrentGameState also answers GameCompleted for a scene that no state requires, so such a
    // scene ends here instead of reaching SwitchScene.
    if (_currentScene == Scene::None || _currentScene == Scene::GameCompletedScene || state == GameStateType::None ||
        state == GameStateType::GameCompleted) {
        _uiModel.ShowGameEndWindow();
        return;
    }
    _sceneSwitchingModel.SwitchScene(_currentScene, state, false);
}

}  // namespace Tundralis
