#pragma once

#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "spine/models/IUpdateListener.h"
#include "spine/models/ModelBase.h"
#include "spine/scenes/Scene.h"

namespace Tundralis {

class GameStateBase;
class GlobalProgressModel;
class IGameStatesSwitcher;
class IPersistentModelsHolder;
class ISupportPageOpener;
class ScenesModel;

// The start-up loading: loads the saved story scene, blends the progress of
// the persistent models and of the next state into one shown progress with a
// made-up share that keeps the bar moving, switches to the state of the story
// scene once every persistent model is registered and the scene is active,
// and raises LoadingCompleted when the bar is full, MinLoadingTime has passed
// and that state has loaded. Persistent; acts once per run.
class GameLoadingModel final : public ModelBase, public IUpdateListener, public Brask::IDisposable {
public:
    static constexpr float FakeProgressFraction = 0.3f;
    static constexpr float FakeProgressMaxTime = 6.0f;
    static constexpr float FakeProgressSpeed = 0.05f;
    static constexpr float FakeProgressHighSpeed = 0.5f;
    static constexpr float MinLoadingTime = 0.7f;
    static constexpr float PersistentModelsFractionInTotalProgress = 0.27f;
    // How far under 1 the shown progress may land and still count as full: its
    // sum of float parts can miss 1 by a few units in the last place.
    static constexpr float FullProgressTolerance = 1e-4f;

    GameLoadingModel(ScenesModel& scenesModel, GlobalProgressModel& globalProgressModel,
                     ISupportPageOpener& pellumoSupportModel, IGameStatesSwitcher& gameStatesController,
                     IPersistentModelsHolder& persistentModels);
    ~GameLoadingModel() override;

    // The shown progress, every frame while loading.
    Engine::Event<float> ProgressChanged;
    // Raised once, when loading is finished.
    Engine::Event<> LoadingCompleted;

    // Starts loading the story scene (None counts as loaded at once).
    void StartLoading(Scene scene);
    bool IsLoadingStarted() const { return _isLoadingStarted; }
    bool IsLoadingFinished() const { return _isLoadingFinished; }
    float CurrentProgress() const { return _currentProgress; }
    // The state switched to; null before the switch.
    GameStateBase* GameStateAfterLoading() const { return _gameStateAfterLoading; }
    void ShowSupportPage();

    void Update() override;
    void Dispose() override;

private:
    IPersistentModelsHolder& _persistentModels;
    IGameStatesSwitcher& _gameStatesController;
    ScenesModel& _scenesModel;
    GlobalProgressModel& _globalProgressModel;
    ISupportPageOpener& _pellumoSupportModel;
    bool _isGameStateSwitched = false;
    bool _isLoadingFinished = false;
    bool _isLoadingStarted = false;
    float _currentProgress = 0.0f;
    float _minLoadingFinishTime = 0.0f;
    GameStateBase* _gameStateAfterLoading = nullptr;
    bool _isNextSceneLoaded = false;
    Scene _scene = Scene::None;
    float _previousRealProgress = 0.0f;
    float _fakeProgress = 0.0f;
    Engine::SubscriptionId _sceneActivatedId = 0;
};

}  // namespace Tundralis
