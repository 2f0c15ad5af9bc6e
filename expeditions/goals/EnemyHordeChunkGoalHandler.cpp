/*
 * Runs a horde from its start to victory or to a restarted attempt. Init pairs each goal with its
 * area; StartHorde activates the area's spawn points and sends one enemy to each in turn, and an
 * area cleared of enemies completes the goal. An enemy that reaches the destination instead starts
 * a failure sequence of slow motion, fade, teleport and wipe, after which the same horde can be
 * sent again. A record's inProgress flag blocks a second start, while _resetInProgress blocks a
 * second failure. Coroutines run on the lifetime token or on a restart token, and Dispose cancels
 * both.
 */
#include "expeditions/goals/EnemyHordeChunkGoalHandler.h"

#include <algorithm>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyAnimation.h"
#include "combat/enemies/EnemyPathfindingBehaviour.h"
#include "combat/population/EnemiesAreasModel.h"
#include "combat/population/EnemyArea.h"
#include "combat/population/EnemyHordeAreaBehavior.h"
#include "combat/population/HordeDestinationZone.h"
#include "combat/sniper/SniperModeModel.h"
#include "combat/spawn/EntitiesSpawnModel.h"
#include "combat/spawn/EntitySpawnPoint.h"
#include "expeditions/goals/ExpeditionChunkGoalModel.h"
#include "expeditions/run/ExpeditionModel.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/strips/VisionBlockPanelPresenter.h"
#include "platform/async/Delay.h"
#include "platform/async/NextFrame.h"
#include "platform/async/WaitUntil.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "player/character/Character.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/models/IModelsHolder.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/time/TimeModel.h"
#include "ui_framework/facade/UIModel.h"
#include "world/cinematics/SlowMotionController.h"

namespace Tundralis::Gameplay {

namespace {

using Enemies::Enemy;
using Enemies::Areas::EnemyArea;
using Enemies::Areas::EnemyHordeAreaBehavior;

// Takes the first horde behaviour among the area's behaviours; callers must expect null for an
// area without one.
EnemyHordeAreaBehavior* HordeBehaviour(const EnemyArea& area) {
    for (auto* behaviour : area.AreaBehaviors())
        if (auto* horde = dynamic_cast<EnemyHordeAreaBehavior*>(behaviour)) return horde;
    return nullptr;
}

// Null when no gameplay scene is active or its character is not a Character, so the failure steps
// test the result each time.
Character* Avatar(ScenesModel* scenes) {
    auto* context = scenes != nullptr ? scenes->TryGetActiveSceneContext<GameplaySceneContext>(true) : nullptr;
    return context != nullptr ? dynamic_cast<Character*>(context->Character()) : nullptr;
}

}  // namespace

EnemyHordeChunkGoalHandler::EnemyHordeChunkGoalHandler() = default;

// Detached coroutines use this object's members after their waits, so they have to be cancelled
// before it goes.
EnemyHordeChunkGoalHandler::~EnemyHordeChunkGoalHandler() { _lifetime.Cancel(); }

void EnemyHordeChunkGoalHandler::OnDestroy() {
    Dispose();
    EnemyHordeHandlerBase::OnDestroy();
}

void EnemyHordeChunkGoalHandler::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_npcTransform", _npcTransform);
    fields.Reference("_actionVCam", _actionVCam);
    if (fields.Has("_slowMotionSettings")) {
        Engine::FieldReader slowMotion = fields.Child("_slowMotionSettings");
        _slowMotionSettings.ReadFields(slowMotion);
    }
    // The current value is passed as the fallback for a missing field, here and in the two reads
    // below.
    _slowMotionDelay = fields.Float("_slowMotionDelay", _slowMotionDelay);
    _fadeOutDelay = fields.Float("_fadeOutDelay", _fadeOutDelay);
    _fadeDuration = fields.Float("_fadeDuration", _fadeDuration);
}

void EnemyHordeChunkGoalHandler::Setup(Engine::Transform* npcTransform, Engine::VirtualCamera* actionVCam) {
    _npcTransform = npcTransform;
    _actionVCam = actionVCam;
}

void EnemyHordeChunkGoalHandler::Init(IModelsHolder& models, const std::vector<ChunkGoal*>& goals) {
    EnemyHordeHandlerBase::Init(models, goals);
    AreasModel = models.Get<Enemies::Areas::EnemiesAreasModel>(true);
    _spawnModel = models.Get<EntitiesSpawnSystem::EntitiesSpawnModel>(true);
    _chunkGoalModel = models.Get<ExpeditionChunkGoalModel>(true);
    _expeditionModel = models.Get<ExpeditionModel>(true);
    _sniperModeModel = models.Get<SniperModeModel>(true);
    auto* adapter = models.Get<UI::UIModelPersistentAdapter>(true);
    _uiModel = adapter != nullptr ? adapter->GetUIModel() : nullptr;
    _scenesModel = models.Get<ScenesModel>(true);
    // Clearing first keeps a repeated Init from doubling the records.
    _goalsAreas.clear();
    for (const EnemyHordeChunkGoal* goal : Goals()) {
        const SerializableGuid& areaId = goal->Settings().AreaId();
        // The area is looked up only here. If it is not found the record is still added, with an
        // empty reference, and CanStartHorde then refuses the goal.
        _goalsAreas.push_back(
            {goal->GetGoalID(),
             Engine::Ref<EnemyArea>(SceneObjectsRegistry::GetGuidOwner<EnemyArea>(areaId.Value.value_or(std::string()))),
             false});
    }
    _visionBlockPanel = std::make_unique<UI::VisionBlockPanelPresenter>(_uiModel);
    // Without a time model there is no controller, and the failure sequence goes on without slow
    // motion.
    if (auto* time = models.Get<TimeModel>(true)) _slowMotion = std::make_unique<SlowMotionController>(_slowMotionSettings, *time, nullptr);
}

// The pointer leads into _goalsAreas, which Init and Dispose clear, so it must not be kept across
// a co_await; keep the id and look it up again.
EnemyHordeChunkGoalHandler::SpawnedHordeData* EnemyHordeChunkGoalHandler::FindRecord(const SerializableGuid& id) {
    for (SpawnedHordeData& record : _goalsAreas)
        if (record.id == id) return &record;
    return nullptr;
}

// Refuses an unknown or completed goal, a missing area and a horde already under way. Both outputs
// are to be used only when this returns true, since a refusal can leave either of them set.
bool EnemyHordeChunkGoalHandler::CanStartHorde(const EnemyHordeChunkGoalSettings& settings, SpawnedHordeData*& record,
                                              EnemyHordeChunkGoal*& goal) {
    record = nullptr;
    goal = nullptr;
    for (EnemyHordeChunkGoal* candidate : Goals())
        if (candidate->GetGoalID() == settings.GoalID()) {
            goal = candidate;
            break;
        }
    if (goal == nullptr || goal->CheckCompletion()) return false;
    record = FindRecord(settings.GoalID());
    return record != nullptr && record->area.Get() != nullptr && !record->inProgress;
}

void EnemyHordeChunkGoalHandler::StartHorde(const EnemyHordeChunkGoalSettings& settings) {
    SpawnedHordeData* record = nullptr;
    EnemyHordeChunkGoal* goal = nullptr;
    if (CanStartHorde(settings, record, goal)) SetupHordeSpawn(*record, *goal);
}

void EnemyHordeChunkGoalHandler::SetupHordeSpawn(SpawnedHordeData& record, EnemyHordeChunkGoal& goal) {
    // Subscribing at each start is needed because BeginFailure stops listening to the areas;
    // assigning the new subscription replaces any earlier one.
    if (AreasModel != nullptr)
        _areaCleared = Engine::Subscription(AreasModel->AreaCleared, [this](EnemyArea& area) { OnAreaClearedFromEnemies(area); });
    record.inProgress = true;
    EnemyArea* area = record.area.Get();
    if (area == nullptr) return;
    const EnemyHordeAreaBehavior* horde = HordeBehaviour(*area);
    // Points that begin inactive must be activated and registered with the spawn model before the
    // first spawn is asked for. DisposeAreaPoints undoes both steps.
    if (horde != nullptr && horde->MakeSpawnpointsInactiveAtStartup())
        for (const SerializableGuid& pointId : area->AreasSpawnPointsIds()) {
            auto* point = SceneObjectsRegistry::GetGuidOwner<EntitiesSpawnSystem::EntitySpawnPoint>(
                pointId.Value.value_or(std::string()));
            if (point == nullptr) continue;
            point->GetGameObject()->SetActive(true);
            if (_spawnModel != nullptr) _spawnModel->RegisterSpawnPoint(point);
        }
    // Runs detached, so this returns before the horde is complete; the lifetime token lets Dispose
    // or the destructor end the wave.
    SpawnHorde(goal.Settings().WaveSettings(), record.area, _lifetime.Token()).Forget();
}

// Spawns one enemy per point and waits after each: with three points and a delay of 2, enemies
// come at 0, 2 and 4. The wave is taken by value and the ids are copied, so the loop does not
// depend on the goal or the area staying alive during the waits.
Engine::Task<void> EnemyHordeChunkGoalHandler::SpawnHorde(Enemies::WaveSystem::EnemyWave wave,
                                                          Engine::Ref<EnemyArea> areaRef, Engine::CancellationToken token) {
    EnemyArea* area = areaRef.Get();
    if (area == nullptr || _spawnModel == nullptr || !wave.EntityType()) co_return;
    const std::vector<SerializableGuid> points = area->AreasSpawnPointsIds();
    for (const SerializableGuid& pointId : points) {
        if (token.IsCancellationRequested()) co_return;
        _spawnModel->ForceEntitySpawn(*wave.EntityType(), wave.SubType(), wave.SpawnParams(), pointId, true, false);
        try {
            co_await Engine::Delay(wave.SpawnDelay(), token);
        } catch (const Engine::OperationCanceled&) {
            co_return;
        }
    }
}

void EnemyHordeChunkGoalHandler::OnAreaClearedFromEnemies(EnemyArea& area) {
    SpawnedHordeData* record = nullptr;
    for (SpawnedHordeData& candidate : _goalsAreas)
        if (candidate.area.Get() == &area) {
            record = &candidate;
            break;
        }
    if (record == nullptr) return;
    for (EnemyHordeChunkGoal* goal : Goals())
        if (goal->GetGoalID() == record->id) {
            // The goal is triggered while the record is still in progress, so code reacting to its
            // completion cannot start the same horde again in between.
            goal->OnEnemiesClearedFromArea(area);
            DisposeAreaPoints(area);
            record->inProgress = false;
            return;
        }
}

// Serves victory, the wipe and Dispose alike. Points that can no longer be found are skipped, so
// it can run on an area that is partly gone.
void EnemyHordeChunkGoalHandler::DisposeAreaPoints(EnemyArea& area) {
    for (const SerializableGuid& pointId : area.AreasSpawnPointsIds()) {
        auto* point = SceneObjectsRegistry::GetGuidOwner<EntitiesSpawnSystem::EntitySpawnPoint>(
            pointId.Value.value_or(std::string()), true);
        if (point == nullptr) continue;
        point->GetGameObject()->SetActive(false);
        if (_spawnModel != nullptr) _spawnModel->UnregisterSpawnPoint(point);
    }
}

// The immediate part of a failure, done before any wait. What it switches is undone later:
// FailAndRestart disables the camera and unblocks the collision solver, and the next
// SetupHordeSpawn listens to the areas again.
void EnemyHordeChunkGoalHandler::BeginFailure() {
    if (_sniperModeModel != nullptr && _sniperModeModel->IsActive()) {
        // The solver is blocked before sniper mode ends and stays so until a frame after the
        // teleport.
        if (Character* avatar = Avatar(_scenesModel)) avatar->SetCollisionSolverBlocked(true);
        _sniperModeModel->DeactivateSniperMode(0.25f);
    }
    if (Engine::VirtualCamera* camera = _actionVCam.Get()) camera->SetEnabled(true);
    StopListeningToAreas();
}

// Cancels the previous sequence before handing out a token for the new one, so two sequences
// started through here never run on together.
Engine::CancellationToken EnemyHordeChunkGoalHandler::RestartSequenceToken() {
    if (cts) cts->Cancel();
    cts = std::make_unique<Engine::CancellationTokenSource>();
    return cts->Token();
}

void EnemyHordeChunkGoalHandler::AnyEnemyReachedDestination(Enemy& enemy) {
    // Only the first arrival fails the attempt; later ones are ignored until ResetHorde lowers the
    // flag.
    if (_resetInProgress) return;
    _resetInProgress = true;
    _enemiesHordeReachedDestination.Raise();
    BeginFailure();
    OnEnemyReachedNpc(Engine::Ref<Enemy>(&enemy), RestartSequenceToken()).Forget();
}

void EnemyHordeChunkGoalHandler::FreezeEnemy(Enemy& enemy) {
    enemy.Events().IgnoreEvents = true;
    enemy.ToggleAiComponents(false, true);
    enemy.SetBehaviourAnimationStateBlocked(true);
}

Engine::Task<void> EnemyHordeChunkGoalHandler::OnEnemyReachedNpc(Engine::Ref<Enemy> enemyRef,
                                                                 Engine::CancellationToken token) {
    if (Enemy* enemy = enemyRef.Get()) FreezeEnemy(*enemy);
    try {
        co_await Engine::NextFrame(token);
    } catch (const Engine::OperationCanceled&) {
        co_return;
    }
    // The enemy may have vanished during the frame. Then only its pose and fake attack are
    // skipped, and the failure still runs to its end.
    if (Enemy* enemy = enemyRef.Get()) {
        if (Engine::Transform* target = _npcTransform.Get()) enemy->GetTransform()->LookAt(*target);
        if (auto* animation = enemy->GetEnemyComponentOfType<Enemies::EnemyAnimation>()) animation->PlayFakeAttack();
    }
    co_await FailAndRestart(enemyRef, token);
}

// Two strands run side by side: the detached fade, and the slow motion awaited here. The restart
// follows the slow motion and not the fade, and OnFadeOutCompleted brings the two back together.
Engine::Task<void> EnemyHordeChunkGoalHandler::FailAndRestart(Engine::Ref<Enemy> enemy, Engine::CancellationToken token) {
    // The fade runs on the lifetime token so that cancelling the sequence's own token, as a
    // derived ResetHorde may do, does not leave the screen half dark.
    FadeOutDelayed(_lifetime.Token()).Forget();
    try {
        co_await TriggerSlowMotionDelayed(token);
        SlowMotionController* slowMotion = _slowMotion.get();
        Engine::WaitUntil slowMotionOver([slowMotion] { return slowMotion == nullptr || !slowMotion->InProgress(); }, token);
        co_await slowMotionOver;
    } catch (const Engine::OperationCanceled&) {
        co_return;
    }
    if (token.IsCancellationRequested()) co_return;
    // The camera goes off before the event is raised, as its state tells OnFadeOutCompleted
    // whether the restart has already happened.
    if (Engine::VirtualCamera* camera = _actionVCam.Get()) camera->SetEnabled(false);
    _hordeRestarted.Raise();
    if (_expeditionModel != nullptr) _expeditionModel->TeleportCharacterAtSpawnPosition();
    try {
        // Gives the teleport a frame to take effect before collisions are solved again and the
        // enemies are wiped.
        co_await Engine::NextFrame(token);
    } catch (const Engine::OperationCanceled&) {
        co_return;
    }
    if (Character* avatar = Avatar(_scenesModel)) avatar->SetCollisionSolverBlocked(false);
    co_await ResetHorde(enemy);
}

// Cancellation is not caught here: the exception passes to FailAndRestart, which ends the
// sequence.
Engine::Task<void> EnemyHordeChunkGoalHandler::TriggerSlowMotionDelayed(Engine::CancellationToken token) {
    co_await Engine::Delay(_slowMotionDelay, token);
    if (_slowMotion) _slowMotion->Trigger();
}

Engine::Task<void> EnemyHordeChunkGoalHandler::FadeOutDelayed(Engine::CancellationToken token) {
    try {
        co_await Engine::Delay(_fadeOutDelay, token);
    } catch (const Engine::OperationCanceled&) {
        co_return;
    }
    if (_visionBlockPanel == nullptr) co_return;
    _visionBlockPanel->Show();
    co_await Fade(0.0f, 1.0f, token);
    // Fade returns normally when cancelled, so the token has to be tested before going on.
    if (!token.IsCancellationRequested()) OnFadeOutCompleted();
}

// Moves the opacity in a straight line over _fadeDuration: from 0 to 1 with a duration of 2, an
// elapsed time of 0.5 gives 0.25. A duration of zero skips the loop, and with it the division, and
// sets the end value at once.
Engine::Task<void> EnemyHordeChunkGoalHandler::Fade(float from, float to, Engine::CancellationToken token) {
    float elapsed = 0.0f;
    while (elapsed < _fadeDuration) {
        _visionBlockPanel->SetOpacity(from + (to - from) * (elapsed / _fadeDuration));
        try {
            co_await Engine::NextFrame(token);
        } catch (const Engine::OperationCanceled&) {
            co_return;
        }
        elapsed += Engine::Time::DeltaTime();
    }
    // The loop ends on the first frame at or past the duration, so the exact end value has to be
    // set separately.
    _visionBlockPanel->SetOpacity(to);
}

// An enabled action camera means the restart is still to come. If the screen is dark at 2 and the
// slow motion ends at 3, the fade-in waits for the event at 3; if the slow motion ended at 1.5,
// the camera is already off and the fade-in starts at 2. Without a camera it starts at once.
void EnemyHordeChunkGoalHandler::OnFadeOutCompleted() {
    const Engine::VirtualCamera* camera = _actionVCam.Get();
    if (camera == nullptr || !camera->IsEnabled()) {
        FadeIn();
        return;
    }
    _fadeInOnRestart = Engine::Subscription(_hordeRestarted, [this] { FadeIn(); });
}

void EnemyHordeChunkGoalHandler::FadeIn() {
    // Makes the subscription serve one restart only; the next failure sets up its own.
    _fadeInOnRestart.Reset();
    if (_visionBlockPanel == nullptr) return;
    if (_visionBlockPanel->ViewModel() == nullptr) {
        _visionBlockPanel->Hide();
        return;
    }
    // The lambda captures nothing on purpose. Parameters are copied into the coroutine's frame,
    // whereas captures would live in the temporary lambda object, which is gone after this
    // statement while the fade still runs.
    [](EnemyHordeChunkGoalHandler* self, Engine::CancellationToken token) -> Engine::Task<void> {
        co_await self->Fade(1.0f, 0.0f, token);
        if (!token.IsCancellationRequested()) self->_visionBlockPanel->Hide();
    }(this, _lifetime.Token()).Forget();
}

Engine::Task<void> EnemyHordeChunkGoalHandler::ResetHorde(Engine::Ref<Enemy> enemyRef) {
    const ChunkGoal* shown = _chunkGoalModel != nullptr ? _chunkGoalModel->GetCurrentGoal() : nullptr;
    const EnemyHordeChunkGoal* goal = nullptr;
    for (const EnemyHordeChunkGoal* candidate : Goals())
        if (shown != nullptr && candidate->GetGoalID() == shown->GetGoalID()) goal = candidate;
    // Whatever is wiped, the failure is over: left set, it would ignore every later arrival and the horde
    // could never be sent again.
    if (goal == nullptr) {
        _resetInProgress = false;
        co_return;
    }
    SpawnedHordeData* record = FindRecord(goal->GetGoalID());
    EnemyArea* area = record != nullptr ? record->area.Get() : nullptr;
    const Enemy* enemy = enemyRef.Get();
    // A living enemy must belong to the shown goal's area, or that area is left alone. An empty or
    // dead reference skips this test and the area is wiped.
    if (area == nullptr || (enemy != nullptr && (AreasModel == nullptr || !AreasModel->IsEnemyInArea(*area, *enemy)))) {
        _resetInProgress = false;
        co_return;
    }
    if (AreasModel != nullptr) AreasModel->DisposeEnemiesFromArea(*area);
    DisposeAreaPoints(*area);
    // The id is copied because the record may be gone after the wait.
    const SerializableGuid id = record->id;
    try {
        co_await Engine::NextFrame(_lifetime.Token());
    } catch (const Engine::OperationCanceled&) {
        _resetInProgress = false;
        co_return;
    }
    // Only after the frame may the horde be sent again, so a new start cannot overlap the wipe.
    // The fresh lookup finds nothing if Dispose cleared the records meanwhile.
    if (SpawnedHordeData* again = FindRecord(id)) again->inProgress = false;
    _resetInProgress = false;
}

// Offers the horde's destination zone as the one target; the list is empty for an unknown goal, a
// missing area or an area without a horde destination.
std::vector<ICameraFocusable*> EnemyHordeChunkGoalHandler::ProvideCameraTargets(const SerializableGuid& goalId) {
    for (const EnemyHordeChunkGoal* goal : Goals()) {
        if (goal->GetGoalID() != goalId) continue;
        SpawnedHordeData* record = FindRecord(goalId);
        EnemyArea* area = record != nullptr ? record->area.Get() : nullptr;
        const EnemyHordeAreaBehavior* horde = area != nullptr ? HordeBehaviour(*area) : nullptr;
        if (horde != nullptr && horde->HordeDestination() != nullptr) return {horde->HordeDestination()};
        return {};
    }
    return {};
}

void EnemyHordeChunkGoalHandler::Dispose() {
    EnemyHordeHandlerBase::Dispose();
    _areaCleared.Reset();
    _fadeInOnRestart.Reset();
    AreasModel = nullptr;
    // Has to come before the records are cleared, since they are the only way to the areas;
    // _spawnModel is still set, so the points are unregistered too.
    for (SpawnedHordeData& record : _goalsAreas)
        if (EnemyArea* area = record.area.Get()) DisposeAreaPoints(*area);
    _goalsAreas.clear();
    if (cts) cts->Cancel();
    cts.reset();
    _lifetime.Cancel();
    // A cancelled source stays cancelled, so a fresh one is needed for the handler to work after
    // another Init. Coroutines already running hold tokens of the old source and still end.
    _lifetime = Engine::CancellationTokenSource();
}

}  // namespace Tundralis::Gameplay
