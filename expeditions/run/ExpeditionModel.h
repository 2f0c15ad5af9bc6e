#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "combat/spawn/IChunkObjectSettingsOverride.h"
#include "composition/gameplay/IExpeditionLoading.h"
#include "expeditions/IRunningExpedition.h"
#include "expeditions/goals/ExpeditionsControllerModelData.h"
#include "framework/IDisposable.h"
#include "framework/SerializableGuid.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "spine/models/ModelBase.h"
#include "upgrades/stateful/ILootBoxDropOverride.h"

namespace Tundralis {
class ICompanionScavengeCaches;
class IModelsHolder;
class StateChangeableObject;
}

namespace Tundralis::Gameplay {

class AdventureChunk;
class AdventureChunkConfig;
class Character;
class CharacterInteractionModel;
class CharacterSpawnPoint;
class DriveVehicle;
class DrivingModel;
class DrivingSpline;
class ExpeditionChunkGoalModel;
class ExpeditionLoaderModel;
class ICompanionDogVisualModel;
class IDrivingCompanionSource;
class GameplayCameraModel;
class InputModel;
class PathFindModel;

namespace Expeditions {
class IExpeditionsController;
}

// The expedition segment being played: loads it through the loader, makes or
// reuses its saved record and hands the run to the controller; places the
// vehicle and the player; follows the adventure chunks driven into; at the
// first stop in each new chunk moves the respawn point to the parked vehicle
// and cuts the vehicle out of the navigation mesh; builds the progress
// snapshot every save stores and saves at each drive activation.
class ExpeditionModel : public ModelBase,
                        public Brask::IDisposable,
                        public Expeditions::IExpeditionLoading,
                        public Expeditions::IRunningExpedition,
                        public Expeditions::IChunkObjectSettingsOverride,
                        public Expeditions::ILootBoxDropOverride {
public:
    static inline const char* const ChunkChangedMessage = "[Expedition] adventure chunk changed, chunk loaded";
    static inline const char* const NoStartingChunkMessage = "Starting chunk is null, sth went wrong during loading";

    struct Collaborators {
        Expeditions::IExpeditionsController* controller = nullptr;
        ExpeditionLoaderModel* loader = nullptr;
        ExpeditionChunkGoalModel* goals = nullptr;
        DrivingModel* driving = nullptr;
        DrivingSpline* spline = nullptr;
        Character* character = nullptr;
        GameplayCameraModel* camera = nullptr;
        PathFindModel* pathFind = nullptr;
        InputModel* input = nullptr;
        CharacterSpawnPoint* expeditionSpawnPoint = nullptr;
        ICompanionScavengeCaches* scavengeCaches = nullptr;
        ICompanionDogVisualModel* dogLook = nullptr;
        // The spawned dog; null in a scene without companions.
        IDrivingCompanionSource* dogs = nullptr;
        // Its start and end of interactions reach the NPC interaction points.
        CharacterInteractionModel* interaction = nullptr;
        // Forces the HUD dog button's press hint; false while the HUD window or its button is not there.
        std::function<bool()> forceDogButtonHint;
    };

    explicit ExpeditionModel(IModelsHolder& models);
    explicit ExpeditionModel(Collaborators collaborators);
    ~ExpeditionModel() override;

    Engine::Event<StateChangeableObject&> ExpeditionStateChangableObjectChanged;

    Engine::Task<void> LoadExpedition() override;
    void OnExpeditionLoadedInitial() override;
    bool IsOnAdventureChunk() const override { return CurrentAdventureChunk() != nullptr; }

    AdventureChunk* CurrentAdventureChunk() const { return _currentAdventureChunk.Get(); }
    const AdventureChunkConfig* CurrentAdventureChunkConfig() const { return _currentAdventureChunkConfig; }
    std::int32_t CharacterDeaths() const override { return _characterDeaths; }
    bool ExpeditionLoaded() const { return _expeditionLoaded; }

    bool IsActiveExpeditionSegmentCompleted() const override;
    bool IsCurrentChunkSavingNpc() const override;
    bool TryGetNpcExchange(const std::vector<ItemDropConfig>*& playerDrops,
                           const std::vector<ItemDropConfig>*& npcDrops) const override;
    bool TryGetOverriddenSettings(UpgradableObjectId id, const StateChangeableObjectSettings*& settings) const override;
    bool TryGetLootBoxDropOverride(const SerializableGuid& spawnPointId,
                                   std::vector<ItemTypeAmountPair>& drop) const override;
    ExpeditionsControllerModelData::ProgressPtr GetSegmentProggres(const SerializableGuid& segmentId) override;
    void OnBeforeExpeditionExit() override;
    void TeleportCharacterAtSpawnPosition();
    // Places the dog at the vehicle's jump point: through its path-finding
    // teleport when `usePathfindingTeleport`, else by setting its transform.
    void TeleportCompanionAtSpawnPosition(bool usePathfindingTeleport);
    void OnStateChangableObjectChanged(StateChangeableObject& object) { ExpeditionStateChangableObjectChanged.Raise(object); }
    void Dispose() override;

private:
    void OnAdventureChunkChanged(AdventureChunk* chunk, const AdventureChunkConfig* config);
    void OnLoadedOnAdventureChunk();
    void OnLoadedOnStartingChunk();
    void TriggerSwitchOnDrivingActivated();
    void OnDrivingStarted();
    void OnDrivingStopped();
    // Blocks the dog's AI, waits a frame, places it at the vehicle and frees
    // the AI again; started, not awaited.
    void SetupCompanion(bool usePathfindingTeleport);
    Engine::Task<void> SetupCompanionAfterFrame(bool usePathfindingTeleport);
    void UpdatePlayerSpawnPoint();
    void UpdateNavmeshWithSnowbikeCollision();
    void UpdateExpeditionData();
    DriveVehicle* Vehicle() const;

    Collaborators _c;
    // Weak: at quit the scene (and its path) can go before the state disposes this.
    Engine::Ref<DrivingSpline> _splineAlive;
    ExpeditionsControllerModelData* _expeditionData = nullptr;
    Engine::Ref<AdventureChunk> _currentAdventureChunk;
    const AdventureChunkConfig* _currentAdventureChunkConfig = nullptr;
    bool _beforeAdventureChunkChanged = false;
    std::int32_t _characterDeaths = 0;
    // The dog button's hint is forced once a run.
    bool _wasScavengeHintShown = false;
    SerializableGuid loadedExpeditionId;
    SerializableGuid loadedSegmentId;
    bool _expeditionLoaded = false;
    std::vector<Engine::Subscription> _subscriptions;
    Engine::Subscription _switchOnActivation;
    // Armed by each chunk change, spent by the vehicle's next stop.
    Engine::Subscription _firstStopInChunk;
    Engine::Subscription _beforeProvideUpdates;
    // The navigation batches closing after stops; freed with the model.
    std::vector<Engine::Task<void>> _navmeshBatches;
    // The dog's placement waiting for its frame; freed with the model.
    Engine::Task<void> _companionSetup;
    bool _disposed = false;
};

}  // namespace Tundralis::Gameplay
