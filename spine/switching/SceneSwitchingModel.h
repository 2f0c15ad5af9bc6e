#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "spine/models/IUpdateListener.h"
#include "spine/models/ModelBase.h"
#include "spine/root/GameStateType.h"
#include "spine/scenes/Scene.h"

namespace Tundralis {

class GameStateBase;
class GameStateSceneSwitching;
class IGameStatesSwitcher;
class ISceneLoadingWindow;
class ISceneLoadingWindowPresenter;
class ScenesModel;
class SettingsModel;

// Moves the game from one playable scene to another behind the scene-loading
// window: shows the window, hands over to the scene-switching state once it
// is up, shows a progress that never goes down with a made-up share that
// keeps the bar moving, rotates the hints and announces the end when the
// target state has loaded. Persistent, loaded synchronously; no saved data.
class SceneSwitchingModel final : public ModelBase, public IUpdateListener, public Brask::IDisposable {
public:
    static constexpr float FakeProgressFraction = 0.3f;
    static constexpr float FakeProgressMaxTime = 6.0f;
    static constexpr float FakeProgressSpeed = 0.05f;
    static constexpr float FakeProgressHighSpeed = 0.5f;
    static constexpr float PersistentModelsFractionInTotalProgress = 0.1f;
    static constexpr float NewGameStateFractionInTotalProgress = 0.1f;
    // The scene work's share: 0.79999995 as a float.
    static constexpr float SceneFractionInTotalProgress =
        1.0f - PersistentModelsFractionInTotalProgress - NewGameStateFractionInTotalProgress;
    static constexpr float DefaultLoadingTextInterval = 3.0f;

    SceneSwitchingModel(IGameStatesSwitcher& gameStatesController, ISceneLoadingWindowPresenter& uiModel,
                        ScenesModel& scenesModel, SettingsModel& settingsModel);
    ~SceneSwitchingModel() override;

    // Raised when the target state has loaded; the switch is over by then, so
    // a listener may start the next one.
    Engine::Event<> SwitchingCompleted;
    // The shown progress, every frame of a switch.
    Engine::Event<float> ProgressChanged;
    // The next hint text is due.
    Engine::Event<> LoadingTextChanged;

    // Starts a switch; refused with a logged error while one is in progress.
    void SwitchScene(Scene scene, GameStateType gameState, bool smoothUITransition);
    bool IsSwitchingInProgress() const { return _isSwitchingInProgress; }
    // The target of the switch in progress (or of the last one).
    Scene NewScene() const { return _newScene; }
    GameStateType NewGameStateType() const { return _newGameStateType; }
    float CurrentProgress() const { return _currentProgress; }

    void Update() override;
    // Resets the switch; the scene-switching state obtained stays known.
    void Dispose() override;

private:
    void Reset();
    void OnWindowShown(ISceneLoadingWindow* window);
    void OnStateSwitched(GameStateType previous, GameStateType current);
    void OnNewGameStateLoaded();
    void CompleteSwitching();
    std::string LoadingPicture(Scene scene) const;
    // The root and the UI facade are scene objects: at teardown they may be
    // freed before the persistent models are disposed.
    bool IsControllerAlive() const { return !_controllerIsObject || _controllerObject.IsAlive(); }
    bool IsUiAlive() const { return !_uiIsObject || _uiObject.IsAlive(); }

    IGameStatesSwitcher& _gameStatesController;
    ISceneLoadingWindowPresenter& _uiModel;
    ScenesModel& _scenesModel;
    SettingsModel& _settingsModel;
    Scene _oldScene = Scene::None;
    Scene _newScene = Scene::None;
    GameStateType _newGameStateType = GameStateType::None;
    GameStateBase* _newGameState = nullptr;
    bool _isSwitchingInProgress = false;
    // The hand-over to the scene-switching state happens once per switch.
    bool _isHandedOver = false;
    GameStateSceneSwitching* _gameStateSceneSwitching = nullptr;
    float _fakeProgress = 0.0f;
    float _previousRealProgress = 0.0f;
    float _currentProgress = 0.0f;
    float _previousSceneProgress = 0.0f;
    float _loadingTextInterval = DefaultLoadingTextInterval;
    float _loadingTextTimer = 0.0f;

    Engine::Ref<Engine::Object> _controllerObject;
    Engine::Ref<Engine::Object> _uiObject;
    bool _controllerIsObject = false;
    bool _uiIsObject = false;
    Engine::SubscriptionId _showingCompletedId = 0;
    Engine::SubscriptionId _stateSwitchedId = 0;
    Engine::SubscriptionId _newGameStateLoadedId = 0;
};

}  // namespace Tundralis
