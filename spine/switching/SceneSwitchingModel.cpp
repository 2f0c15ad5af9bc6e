/*
 * Runs a scene switch from request to completion. SwitchScene shows the loading window and
 * subscribes to two events: the window having been shown hands the scene work to
 * GameStateSceneSwitching, and the arrival of the target state leads, once that state is loaded,
 * to CompleteSwitching. Meanwhile Update blends the progress of both states with a made-up share
 * and raises it for listeners. Reset ends every switch, dropping subscriptions and progress, and
 * also runs before a new one starts.
 */
#include "spine/switching/SceneSwitchingModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/TextFormat.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "spine/root/GameStateBase.h"
#include "spine/root/IGameStatesSwitcher.h"
#include "spine/scenes/SceneLoadingTextsSettings.h"
#include "spine/scenes/SceneSettings.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/scenes/ScenesSettings.h"
#include "spine/settings/SettingsModel.h"
#include "spine/switching/GameStateSceneSwitching.h"
#include "spine/switching/ISceneLoadingWindow.h"
#include "spine/switching/ISceneLoadingWindowPresenter.h"

namespace Tundralis {

namespace {
// "Equal" for the made-up share: in effect exactly.
bool NearlyEqual(float a, float b) { return std::fabs(a - b) <= std::numeric_limits<float>::denorm_min(); }
}  // namespace

// The two casts record whether the controller and the UI are engine objects at all. One that is
// not gives an empty reference, and the flags keep that case apart from an object that has since
// been destroyed.
SceneSwitchingModel::SceneSwitchingModel(IGameStatesSwitcher& gameStatesController,
                                         ISceneLoadingWindowPresenter& uiModel, ScenesModel& scenesModel,
                                         SettingsModel& settingsModel)
    : _gameStatesController(gameStatesController),
      _uiModel(uiModel),
      _scenesModel(scenesModel),
      _settingsModel(settingsModel),
      _controllerObject(dynamic_cast<Engine::Object*>(&gameStatesController)),
      _uiObject(dynamic_cast<Engine::Object*>(&uiModel)),
      _controllerIsObject(_controllerObject.IsAlive()),
      _uiIsObject(_uiObject.IsAlive()) {
    SetWantsUpdates(false);  // until a switch starts
    if (const SceneLoadingTextsSettings* texts = settingsModel.Local().SceneLoadingTextsSettings())
        _loadingTextInterval = texts->TextChangeInterval();
}

SceneSwitchingModel::~SceneSwitchingModel() = default;

void SceneSwitchingModel::SwitchScene(Scene scene, GameStateType gameState, bool smoothUITransition) {
    if (_isSwitchingInProgress) {
        Engine::Log::Error(
            std::string("SceneSwitchingModel.SwitchScene() error: an attempt to switch scene from ") +
            Brask::TextFormat::Format("{0} to {1} while switching from", SceneText(_scenesModel.CurrentScene()),
                                      SceneText(scene)) +
            " " + Brask::TextFormat::Format("{0} to {1} is already in progress", SceneText(_oldScene), SceneText(_newScene)));
        return;
    }

    Reset();
    _isSwitchingInProgress = true;
    SetWantsUpdates(true);
    // Kept for the error text above; the scene-switching state reads the old scene itself.
    _oldScene = _scenesModel.CurrentScene();
    _newScene = scene;
    _newGameStateType = gameState;

    // Captured by value below, as the handler may run after this method has returned.
    const std::string picture = LoadingPicture(scene);
    _uiModel.ShowSceneLoadingWindow(smoothUITransition, [this, picture](ISceneLoadingWindow& window) {
        _uiModel.HideAllPanels();
        _uiModel.ReleaseAllWorldWindows();
        _uiModel.ReleaseAllTooltips();
        _uiModel.ReleaseAllHints();
        if (!picture.empty()) window.PreInit(picture);
    });

    _showingCompletedId =
        _uiModel.SubscribeUIEntityShowingCompleted([this](ISceneLoadingWindow* window) { OnWindowShown(window); });
    _stateSwitchedId = _gameStatesController.SubscribeStateSwitched(
        [this](GameStateType previous, GameStateType current) { OnStateSwitched(previous, current); });

    // The window may already be up, in which case the switch need not wait for a showing event.
    // Should the event arrive as well, _isHandedOver stops a second hand-over.
    if (ISceneLoadingWindow* onTop = _uiModel.GetSceneLoadingWindowOnTop()) OnWindowShown(onTop);
}

// Empty when the settings or the scene's entry are missing; callers then skip PreInit and leave
// the window's picture alone.
std::string SceneSwitchingModel::LoadingPicture(Scene scene) const {
    const ScenesSettings* settings = _scenesModel.SceneSettings();
    if (settings == nullptr) return {};
    const SceneSettings* sceneSettings = settings->Get(scene);
    return sceneSettings != nullptr ? sceneSettings->LoadingSceneSprite() : std::string();
}

// Null stands for some other view that finished showing. The window is bound on every call, but
// the scene work is handed over only on the first one of a switch.
void SceneSwitchingModel::OnWindowShown(ISceneLoadingWindow* window) {
    if (window == nullptr || !_isSwitchingInProgress) return;
    if (!_isHandedOver) {
        // Entering the scene-switching state again would restart its scene work.
        _isHandedOver = true;
        _gameStateSceneSwitching = _gameStatesController.SwitchState<GameStateSceneSwitching>();
        if (_gameStateSceneSwitching != nullptr) _gameStateSceneSwitching->Init(_newScene, _newGameStateType);
    }
    const std::string picture = LoadingPicture(_newScene);
    if (!picture.empty()) window->PreInit(picture);
    window->Init(*this, _settingsModel);
}

// Passes over the entry into the scene-switching state and waits for the target. The reported
// state and the controller's present one must both match, so an event that no longer fits is
// ignored.
void SceneSwitchingModel::OnStateSwitched(GameStateType, GameStateType current) {
    GameStateBase* state = _gameStatesController.GetState();
    if (state == nullptr || current != _newGameStateType || state->GetStateType() != _newGameStateType) return;

    _gameStatesController.UnsubscribeStateSwitched(_stateSwitchedId);
    // Zeroed so that Reset does not unsubscribe the same id again.
    _stateSwitchedId = 0;
    _newGameState = state;
    // A state that is already loaded is completed directly, since waiting for its Loaded event
    // could mean waiting for one already raised.
    if (state->IsLoaded()) {
        CompleteSwitching();
        return;
    }
    _newGameStateLoadedId = state->Loaded.Subscribe([this] { OnNewGameStateLoaded(); });
}

void SceneSwitchingModel::OnNewGameStateLoaded() { CompleteSwitching(); }

void SceneSwitchingModel::CompleteSwitching() {
    // Reset first: a switch started from SwitchingCompleted must not be refused
    // nor have its state wiped afterwards.
    Reset();
    SwitchingCompleted.Raise();
}

void SceneSwitchingModel::Update() {
    // Before the first hand-over there is no state to ask. The pointer survives Reset, so later
    // switches report progress from their first frame.
    if (!_isSwitchingInProgress || _gameStateSceneSwitching == nullptr) return;

    float newStateShare = 0.0f;
    if (_newGameState != nullptr) {
        newStateShare = NewGameStateFractionInTotalProgress * _newGameState->GetProgress() +
                        (_newGameState->IsLoaded() ? PersistentModelsFractionInTotalProgress : 0.0f);
    }
    // The scene-switching state returns to 0 when it disposes itself on leaving, so the highest
    // value is kept while the target state is still loading.
    _previousSceneProgress = std::max(_previousSceneProgress, _gameStateSceneSwitching->GetSceneLoadProgress());
    const float realProgress = newStateShare + SceneFractionInTotalProgress * _previousSceneProgress;

    float growth = 0.0f;
    // The made-up share grows only in frames where the real progress stood still: at 0.05 a second
    // it needs 6 seconds to reach its cap of 0.3.
    if (NearlyEqual(realProgress, _previousRealProgress)) growth = Engine::Time::DeltaTime() * FakeProgressSpeed;
    // With the real work finished, the rest fills ten times faster: a whole 0.3 takes 0.6 seconds.
    if (NearlyEqual(realProgress, 1.0f)) growth = Engine::Time::DeltaTime() * FakeProgressHighSpeed;
    _fakeProgress = std::min(_fakeProgress + growth, FakeProgressFraction);
    _previousRealProgress = realProgress;

    // For example, a scene progress of 0.66 with no target state yet gives a real progress of
    // about 0.53, which counts for 0.37 here; a full made-up share lifts the bar to 0.67.
    _currentProgress = std::max(_currentProgress, 0.7f * realProgress + _fakeProgress);
    ProgressChanged.Raise(_currentProgress);

    // Unscaled time keeps the hints changing while the game's time scale is 0.
    _loadingTextTimer += Engine::Time::UnscaledDeltaTime();
    if (_loadingTextTimer >= _loadingTextInterval) {
        _loadingTextTimer = 0.0f;
        LoadingTextChanged.Raise();
    }
}

void SceneSwitchingModel::Dispose() { Reset(); }

// Leaves _newScene, _newGameStateType and _gameStateSceneSwitching as they are, so the last target
// can still be read.
void SceneSwitchingModel::Reset() {
    _isSwitchingInProgress = false;
    SetWantsUpdates(false);
    _isHandedOver = false;
    _loadingTextTimer = 0.0f;
    _fakeProgress = 0.0f;
    _previousRealProgress = 0.0f;
    _currentProgress = 0.0f;
    _previousSceneProgress = 0.0f;
    // An id of 0 means no subscription. The liveness check comes before the call because the UI
    // may be freed earlier than this model.
    if (_showingCompletedId != 0 && IsUiAlive()) _uiModel.UnsubscribeUIEntityShowingCompleted(_showingCompletedId);
    _showingCompletedId = 0;
    if (_stateSwitchedId != 0 && IsControllerAlive()) _gameStatesController.UnsubscribeStateSwitched(_stateSwitchedId);
    _stateSwitchedId = 0;
    // The states belong to the root.
    if (_newGameState != nullptr && _newGameStateLoadedId != 0 && IsControllerAlive())
        _newGameState->Loaded.Unsubscribe(_newGameStateLoadedId);
    _newGameStateLoadedId = 0;
    _newGameState = nullptr;
}

}  // namespace Tundralis
