#pragma once

#include "platform/core/Event.h"
#include "spine/progress/IStoryProgress.h"
#include "spine/models/ModelBase.h"
#include "spine/progress/GlobalProgressData.h"
#include "spine/root/GameStateType.h"
#include "spine/scenes/Scene.h"

namespace Tundralis {

class GlobalProgressSettings;
class IGameEndWindowPresenter;
class IGameStatesSwitcher;
class LocalSettingsCollection;
class SceneSwitchingModel;

// The story's position: which scene of the designers' sequence is current
// (GameCompletedScene past the end), the game state belonging to it, and the
// move to the next scene.
class GlobalProgressModel final : public ModelBase, public IStoryProgress {
public:
    GlobalProgressModel(IGameStatesSwitcher& gameStatesController, const LocalSettingsCollection& localSettings,
                        SceneSwitchingModel& sceneSwitchingModel, IGameEndWindowPresenter& uiModel);

    // Raised by CompleteScene.
    Engine::Event<> SceneCompleted;

    Scene CurrentScene() const { return _currentScene; }
    // The type of the first state, in the root's creation order, that requires
    // the current scene; GameCompleted for None and for a scene no state requires.
    GameStateType GetCurrentGameState() const;
    // Advances the story by one scene; saved with the next save of the group.
    void CompleteScene() override;
    // Switches to the current scene and its state, or shows the end-of-game window.
    void LoadNextScene() override;

    ModelDataBase& SaveableData() override { return _data; }

protected:
    void OnDataLoaded() override { UpdateCurrentScene(); }

private:
    void UpdateCurrentScene();

    IGameStatesSwitcher& _gameStatesController;
    const GlobalProgressSettings* _globalProgressSettings;
    SceneSwitchingModel& _sceneSwitchingModel;
    IGameEndWindowPresenter& _uiModel;
    GlobalProgressData _data;
    Scene _currentScene = Scene::None;
};

}  // namespace Tundralis
