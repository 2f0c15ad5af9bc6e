#pragma once

#include <memory>
#include <vector>

#include "expeditions/goals/ChunkGoalHandlerBase.h"
#include "expeditions/goals/EnemyHordeChunkGoal.h"
#include "expeditions/goals/EnemyHordeChunkGoalSettings.h"
#include "framework/SerializableGuid.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "world/cinematics/SlowMotionSettings.h"

namespace Engine {
class Transform;
class VirtualCamera;
}  // namespace Engine

namespace Brask::UICore {
class UIModel;
}

namespace Tundralis {
class ScenesModel;
}

namespace Tundralis::EntitiesSpawnSystem {
class EntitiesSpawnModel;
}

namespace Tundralis::UI {
class VisionBlockPanelPresenter;
}

namespace Tundralis::Gameplay::Enemies {
class Enemy;
}

namespace Tundralis::Gameplay::Enemies::Areas {
class EnemiesAreasModel;
class EnemyArea;
}  // namespace Tundralis::Gameplay::Enemies::Areas

namespace Tundralis::Gameplay {

class ExpeditionChunkGoalModel;
class ExpeditionModel;
class SlowMotionController;
class SniperModeModel;

using EnemyHordeHandlerBase = ChunkGoalHandlerBase<EnemyHordeChunkGoal, EnemyHordeChunkGoalSettings>;

// The chunk component serving its horde goals. A start (from the scene, with
// the goal's settings) sends the goal's wave from the area's points; the
// area cleared completes the goal. A horde enemy that gets through fails the
// attempt: slow motion, the screen to black, the player back at the vehicle,
// the horde wiped and free to be sent again.
class EnemyHordeChunkGoalHandler : public EnemyHordeHandlerBase {
public:
    ENGINE_CLASS(EnemyHordeChunkGoalHandler, EnemyHordeHandlerBase)

    struct SpawnedHordeData {
        SerializableGuid id;
        Engine::Ref<Enemies::Areas::EnemyArea> area;
        bool inProgress = false;
    };

    EnemyHordeChunkGoalHandler();
    ~EnemyHordeChunkGoalHandler() override;

    // Designer hooks: raised when a horde enemy gets through, and when the
    // failure sequence hands control back.
    Engine::Event<> _enemiesHordeReachedDestination;
    Engine::Event<> _hordeRestarted;

    void Init(IModelsHolder& models, const std::vector<ChunkGoal*>& goals) override;
    std::vector<ICameraFocusable*> ProvideCameraTargets(const SerializableGuid& goalId) override;
    void Dispose() override;

    // Called by the scene with the goal's settings.
    virtual void StartHorde(const EnemyHordeChunkGoalSettings& settings);
    // Called by the scene (the destination zone) with the arriving enemy.
    virtual void AnyEnemyReachedDestination(Enemies::Enemy& enemy);

    const std::vector<SpawnedHordeData>& GoalsAreas() const { return _goalsAreas; }
    bool ResetInProgress() const { return _resetInProgress; }
    SlowMotionController* GetSlowMotionController() const { return _slowMotion.get(); }

    void ReadFields(Engine::FieldReader& fields) override;
    // What a scene built in code sets before Init.
    void Setup(Engine::Transform* npcTransform, Engine::VirtualCamera* actionVCam);

protected:
    void OnDestroy() override;

    virtual bool CanStartHorde(const EnemyHordeChunkGoalSettings& settings, SpawnedHordeData*& record,
                               EnemyHordeChunkGoal*& goal);
    virtual void OnAreaClearedFromEnemies(Enemies::Areas::EnemyArea& area);
    virtual Engine::Task<void> OnEnemyReachedNpc(Engine::Ref<Enemies::Enemy> enemy, Engine::CancellationToken token);
    virtual Engine::Task<void> ResetHorde(Engine::Ref<Enemies::Enemy> enemy);

    void SetupHordeSpawn(SpawnedHordeData& record, EnemyHordeChunkGoal& goal);
    // The arriving enemy stops hearing its tree and stands still in its pose.
    static void FreezeEnemy(Enemies::Enemy& enemy);
    void DisposeAreaPoints(Enemies::Areas::EnemyArea& area);
    // Sniper mode left, the action camera on (steps shared with the destroy variant).
    void BeginFailure();
    void StopListeningToAreas() { _areaCleared.Reset(); }
    // The slow motion, the fade and the hand-back shared by both variants;
    // `enemy` goes to the reset (none wipes the shown goal's area).
    Engine::Task<void> FailAndRestart(Engine::Ref<Enemies::Enemy> enemy, Engine::CancellationToken token);
    // Cancelled by the token before the slow motion starts.
    Engine::Task<void> TriggerSlowMotionDelayed(Engine::CancellationToken token);
    Engine::Task<void> FadeOutDelayed(Engine::CancellationToken token);
    void SetResetInProgress(bool value) { _resetInProgress = value; }
    // The token of the running failure sequence (a new one each call).
    Engine::CancellationToken RestartSequenceToken();
    IModelsHolder* ModelsHolder() const { return Models(); }

    Engine::Ref<Engine::Transform> _npcTransform;
    Engine::Ref<Engine::VirtualCamera> _actionVCam;
    float _slowMotionDelay = 0.8f;
    float _fadeOutDelay = 1.2f;
    float _fadeDuration = 0.04f;

private:
    SpawnedHordeData* FindRecord(const SerializableGuid& id);
    Engine::Task<void> SpawnHorde(Enemies::WaveSystem::EnemyWave wave, Engine::Ref<Enemies::Areas::EnemyArea> area,
                                  Engine::CancellationToken token);
    Engine::Task<void> Fade(float from, float to, Engine::CancellationToken token);
    void OnFadeOutCompleted();
    void FadeIn();

    SlowMotionSettings _slowMotionSettings;
    Enemies::Areas::EnemiesAreasModel* AreasModel = nullptr;
    EntitiesSpawnSystem::EntitiesSpawnModel* _spawnModel = nullptr;
    ExpeditionChunkGoalModel* _chunkGoalModel = nullptr;
    ExpeditionModel* _expeditionModel = nullptr;
    SniperModeModel* _sniperModeModel = nullptr;
    Brask::UICore::UIModel* _uiModel = nullptr;
    ScenesModel* _scenesModel = nullptr;
    std::unique_ptr<UI::VisionBlockPanelPresenter> _visionBlockPanel;
    std::unique_ptr<SlowMotionController> _slowMotion;
    std::unique_ptr<Engine::CancellationTokenSource> cts;
    // Every task the handler starts stops with it.
    Engine::CancellationTokenSource _lifetime;
    std::vector<SpawnedHordeData> _goalsAreas;
    bool _resetInProgress = false;
    Engine::Subscription _areaCleared;
    Engine::Subscription _fadeInOnRestart;
};

}  // namespace Tundralis::Gameplay
