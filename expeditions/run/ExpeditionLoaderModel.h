#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "expeditions/goals/ChunkGoalModelData.h"
#include "expeditions/goals/ExpeditionsControllerModelData.h"
#include "framework/IDisposable.h"
#include "framework/SerializableGuid.h"
#include "platform/assets/AssetHandle.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::Gameplay {

class AdventureChunk;
class AdventureChunkConfig;
class DrivingSpline;
class ExpeditionChunk;
class ExpeditionChunkConfig;
class ExpeditionSegmentContentData;
class PathFindModel;

namespace Expeditions {
class IExpeditionSettings;
class IExpeditionsController;
}

// A segment that cannot run: no content, a path under two distinct points or
// a chunk template without a chunk component. The run goes back to the hub.
class ExpeditionLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Streams the chosen expedition segment into the expedition scene: loads its
// content and every chunk template ahead, builds its driving path, keeps at
// most four placed chunks (previous, current, next, after-next), restores a
// saved run into its chunk or starts at the first one, and moves one chunk
// forward each time the current chunk's switch fires.
class ExpeditionLoaderModel : public ModelBase, public Brask::IDisposable {
public:
    static inline const char* const MissingPoolMessage = "[Expedition] SimpleMultipleTypePool is missing.";
    static inline const char* const CannotLoadMessage = "[Expedition] Cannot load expedition with id {0}";
    static inline const char* const StartedMessage = "[Expedition] Expedition with id : {0} started";
    static inline const char* const EmptyExpeditionIdMessage = "[Expedition] Expedition id was emptty";
    static inline const char* const EmptySegmentIdMessage = "[Expedition] segment id was empty try to load initial segment";
    static inline const char* const PrewarmStartMessage = "[Expedition] Prewarm start";
    static inline const char* const PrewarmEndMessage = "[Expedition] prewarm end {0} ms";
    static inline const char* const SwitchStartMessage = "[Expedition] Switch part start";
    static inline const char* const SwitchEndMessage = "[Expedition] Switch part end \xE2\x80\x94 Took {0} ms";
    static inline const char* const LoadingChunkMessage = "[Expedition] Loading Chunk: {0}";
    static inline const char* const NextLoadTookMessage = "[Expedition] Next chunk LoadPart took {0} ms";
    static inline const char* const NoMoreChunksMessage = "[Expedition] No more chunks to load";
    static inline const char* const UnloadingChunkMessage = "[Expedition] Unloading Chunk: {0}";
    static inline const char* const NoChunkComponentMessage =
        "[Expedition] Chunk template {0} has no ExpeditionChunk component";
    static inline const char* const SwitchFailedMessage = "Sth went wrong during chunk switching {0}";
    static inline const char* const NoPathContainerMessage = "[Expedition] The driving path has no spline container";
    static inline const char* const UnreachableChunkMessage =
        "[Expedition] Segment {0} ends in adventure chunk {1} after another adventure chunk; it can never be reached";
    static inline const char* const NoChunkAheadMessage =
        "[Expedition] Switch ignored: no chunk is placed ahead of the current one";
    static constexpr double MinLoadingTextSeconds = 2.0;
    static constexpr std::int64_t TimestampFrequency = 10'000'000;

    // A timestamp of the engine's real-time clock (monotonic, unscaled, not
    // stopped by pause), in TimestampFrequency ticks per second.
    static std::int64_t GetTimestamp();
    // Seconds since such a timestamp: (now - start) / frequency.
    static double GetElapsedSeconds(std::int64_t startTimestamp);

    // One slot of the window.
    class ExpeditionPart : public Brask::IDisposable {
    public:
        explicit ExpeditionPart(IModelsHolder* models) : _models(models) {}
        ExpeditionChunk* PartChunk() const { return _partChunk.Get(); }
        const ExpeditionChunkConfig* ChunkConfig() const { return _chunkConfig; }
        // Places the template at the config's position; false (logged) when
        // it carries no chunk component.
        bool LoadPart(const ExpeditionChunkConfig& chunkConfig, const Engine::AssetHandle& chunkHandle);
        void InitPart();
        void UnloadPart();
        void Dispose() override;

    private:
        Engine::Ref<ExpeditionChunk> _partChunk;
        const ExpeditionChunkConfig* _chunkConfig = nullptr;
        IModelsHolder* _models;
    };
    using PartPtr = std::shared_ptr<ExpeditionPart>;

    struct Collaborators {
        DrivingSpline* spline = nullptr;
        PathFindModel* pathFind = nullptr;
        Expeditions::IExpeditionsController* controller = nullptr;
        // Shows or hides the HUD's chunk loading text; false while the HUD has no window.
        std::function<bool(bool shown)> chunkLoadingText;
    };

    explicit ExpeditionLoaderModel(IModelsHolder& models);
    ExpeditionLoaderModel(IModelsHolder& models, Collaborators collaborators);
    ~ExpeditionLoaderModel() override;

    Engine::Event<> OnAdventureChunkUnloaded;
    Engine::Event<AdventureChunk&, const AdventureChunkConfig&> OnAdventureChunkInitialized;
    Engine::Event<const ChunkGoalModelData&> OnChunkDataLoaded;
    // The chunk is null only when a restore lands in a chunk that is no adventure chunk.
    Engine::Event<AdventureChunk*, const AdventureChunkConfig*> OnAdventureChunkChanged;
    Engine::Event<> OnAdventureChunkSavableLoaded;

    // Fails with ExpeditionLoadError on a segment that cannot run.
    Engine::Task<void> LoadExpedition(SerializableGuid expeditionId, SerializableGuid segmentId,
                                      const Expeditions::IExpeditionSettings* preloadedSettings);
    Engine::Task<void> SetupExpedition(SerializableGuid expeditionId, SerializableGuid segmentId,
                                       const ExpeditionSegmentContentData* contentData);

    // The run's current chunk is the last or the one before the last: segments end with a joint chunk.
    bool IsCurrentChunkLast() const;
    ExpeditionPart& CurrentPart() const { return *_currentPart; }
    ExpeditionPart& NextPart() const { return *_nextPart; }
    ExpeditionPart& PreviousPart() const { return *_prevPart; }
    ExpeditionPart& AfterNextPart() const { return *_afterNextPart; }
    std::int32_t CurrentConfigIndex() const { return currentConfigIdx; }
    bool IsSwitchingPart() const { return _isSwitchingPart; }
    const ExpeditionSegmentContentData* ContentData() const { return _contentData; }

    // The switch trigger's and the path switch points' handler.
    void SwitchTriggered();
    // Builds the segment's path into the scene's driving spline.
    bool CreateExpeditionDrivingSpline(const ExpeditionSegmentContentData& contentData);
    void SetupDrivingSplineOnAdventureChunk(AdventureChunk* adventureChunk,
                                            const ExpeditionsControllerModelData::ExpeditionProgress& progress);

    void Dispose() override;

private:
    Engine::Task<void> LoadInitialExpeditionSetup(const ExpeditionSegmentContentData* contentData);
    Engine::Task<void> PrewarmChunks(const ExpeditionSegmentContentData* contentData, std::int32_t from);
    Engine::Task<Engine::AssetHandle> LoadTemplate(const ExpeditionChunkConfig* config);
    Engine::Task<bool> TryRestoreProgress(SerializableGuid expeditionId, SerializableGuid segmentId,
                                          const ExpeditionSegmentContentData* contentData);
    Engine::Task<void> SwitchTriggeredAsync();
    Engine::Task<void> ShowLoadingText();
    Engine::Task<void> LoadNavmesh(AdventureChunk* chunk);
    void SwitchPart();
    bool TryProgressChunkIndex();
    void NewChunkEntered(ExpeditionChunk& previous);
    bool ToggleLoadingText(bool shown);
    void LoadSlot(ExpeditionPart& part, std::int32_t index);
    std::int32_t ChunkCount() const;

    IModelsHolder* _modelsHolder;
    Collaborators _c;
    PartPtr _prevPart;
    PartPtr _currentPart;
    PartPtr _nextPart;
    PartPtr _afterNextPart;
    const ExpeditionSegmentContentData* _contentData = nullptr;
    Engine::AssetHandle _preloadedContentDataHandle;
    std::int32_t currentConfigIdx = 0;
    std::unordered_map<std::int32_t, Engine::AssetHandle> _chunksHandlesPerIndex;
    bool _isSwitchingPart = false;
    Engine::Subscription _switchPoint;
    Engine::Subscription _switchTrigger;
    Engine::Subscription _enteredNewChunk;
    // The detached steps: freed with the loader.
    Engine::Task<void> _switchTask;
    Engine::Task<void> _loadingTextTask;
    bool _disposed = false;
};

}  // namespace Tundralis::Gameplay
