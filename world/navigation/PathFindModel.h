#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/IDisposable.h"
#include "platform/async/Task.h"
#include "platform/camera/Bounds.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/OrderedMap.h"
#include "platform/navigation/NavGraphTypes.h"
#include "player/INavmeshUpdateBatch.h"
#include "spine/models/ModelBase.h"
#include "world/navigation/PersistentGraphTagData.h"

namespace Engine {
class NavigationService;
class NavmeshSnapshot;
class RecastGraph;
}  // namespace Engine

namespace Tundralis {
class ScenesModel;
}

namespace Tundralis::Gameplay {

class INavmeshUpdater;
class InstantGraphUpdateScene;

// Keeps the navigation graph in step with the world: every reported change
// becomes dirty tiles, merged into rectangles and rebuilt one request per
// rectangle, at once or at the end of a batch; the tags of tag volumes are
// painted again over the tiles that were actually rebuilt. It scans the
// graph once when a scene with entities starts.
class PathFindModel : public ModelBase, public INavmeshUpdateBatch, public Brask::IDisposable {
public:
    static constexpr float TileInset = 0.001f;

    struct PersistentTagTileApplication {
        Engine::NavTile Tile;
        Engine::Bounds Bounds;
        PersistentGraphTagRecord Data;
    };

    explicit PathFindModel(ScenesModel& scenes);
    ~PathFindModel() override;

    void RegisterUpdater(INavmeshUpdater* updater);
    void UnregisterUpdater(INavmeshUpdater* updater);
    void RegisterPersistentTagSource(InstantGraphUpdateScene* volume);
    void UnregisterPersistentTagSource(InstantGraphUpdateScene* volume);

    void UpdateNavmeshGraphs(const Engine::Bounds& box, Engine::Object* caller);
    void BeginNavmeshUpdateBatch();
    void EndNavmeshUpdateBatch();
    Engine::Task<void> EndNavmeshUpdateBatchAsync();
    // A baked mesh; on any failure the fallback graph bytes.
    Engine::Task<void> LoadNavmeshFromNavmeshTemplateAsync(const Engine::NavmeshSnapshot* snapshot,
                                                           std::shared_ptr<const std::vector<std::uint8_t>> fallback);
    Engine::Task<void> UpdateNavmeshOnSceneLoaded();

    bool InitialUpdateInProgress() const { return _initialUpdateInProgress; }
    bool IsNavmeshUpdateBatchActive() const { return _navmeshUpdateBatchDepth > 0; }
    bool HasGraphSettingsTemplate() const { return !_graphSettingsTemplate.empty(); }
    size_t QueuedTileCount() const { return _dirtyNavmeshTiles.size(); }

    void BeginUpdateBatch() override { BeginNavmeshUpdateBatch(); }
    void EndUpdateBatch() override { EndNavmeshUpdateBatch(); }
    void Dispose() override;

    static bool CompareDirtyTiles(const Engine::NavTile& a, const Engine::NavTile& b);
    static bool ComparePersistentTagApplications(const PersistentTagTileApplication& a,
                                                 const PersistentTagTileApplication& b);
    // The two orders every sort of the model shares.
    static constexpr auto DirtyTileComparison = &CompareDirtyTiles;
    static constexpr auto PersistentTagApplicationComparison = &ComparePersistentTagApplications;

private:
    using TileSet = std::unordered_set<Engine::NavTile, Engine::NavTileHash>;
    // A subscribed updater or volume; the reference tells a freed one from a
    // new object at the same address.
    struct Subscribed {
        Engine::Ref<Engine::Object> object;
        Engine::Subscription subscription;
    };

    void CacheGraphSettingsTemplate();
    void ManageUpdaters();
    void ManagePersistentTagSources();
    void LogInvalidBoundsOnce(const Engine::Bounds& box, Engine::Object* caller);
    void QueueDirtyTiles(const Engine::Bounds& box);
    bool SubmitQueuedNavmeshUpdates(Engine::NavigationService*& service, Engine::RecastGraph*& graph,
                                    std::vector<Engine::GraphUpdatePtr>& submitted, TileSet& updated);
    void ClearQueuedNavmeshUpdates();
    void FlushQueuedNavmeshUpdatesImmediate();
    bool TryCloseNavmeshUpdateBatch(std::string_view caller);
    // Collects the tiles the graph reports rebuilt while it lives.
    class RecalculatedTiles;
    Engine::Task<void> FinishUpdateBatchAsync(std::vector<Engine::GraphUpdatePtr> submitted, TileSet updated,
                                              std::shared_ptr<RecalculatedTiles> recalculated, std::uint64_t graph);
    static Engine::Task<void> ProcessGraphUpdatesAsync(std::vector<Engine::GraphUpdatePtr> requests);
    // Puts the emptied graph where the snapshot's box lies (a snapshot not at
    // world scale 1 is warned about and aligned all the same).
    static void AlignEmptyGraphToNavmeshTemplate(Engine::RecastGraph& graph, const Engine::NavmeshSnapshot& snapshot);

    void RebuildPersistentTagTileIndex();
    void RebuildPersistentTagTileIndex(Engine::RecastGraph* graph);
    void EnsurePersistentTagTileIndex(Engine::RecastGraph* graph);
    std::vector<Engine::GraphUpdatePtr> SubmitPersistentTagUpdates(Engine::NavigationService* service,
                                                                    Engine::RecastGraph* graph, const TileSet& tiles);
    void ApplyAllPersistentTagsImmediate();
    void OnPersistentTagDataChanged(InstantGraphUpdateScene* volume, PersistentGraphTagRecord record);
    void ActivateAutomaticPersistentTagSources();
    void TryReloadNavMesh(const std::shared_ptr<const std::vector<std::uint8_t>>& asset);

    ScenesModel& _scenesModel;
    Engine::OrderedMap<INavmeshUpdater*, Subscribed> _navmeshUpdaters;
    bool _initialUpdateInProgress = false;
    TileSet _dirtyNavmeshTiles;
    std::vector<Engine::NavTile> _dirtyNavmeshTileBuffer;
    std::unordered_set<std::uint64_t> _invalidBoundsLoggedCallers;
    std::uint64_t _dirtyTilesGraph = 0;  // graph serial; 0 is none
    int _navmeshUpdateBatchDepth = 0;
    // Both by the volume's instance id.
    Engine::OrderedMap<std::uint64_t, Subscribed> _persistentTagSources;
    Engine::OrderedMap<std::uint64_t, PersistentGraphTagRecord> _persistentTagDataBySource;
    std::unordered_map<Engine::NavTile, std::vector<PersistentGraphTagRecord>, Engine::NavTileHash>
        _persistentTagDataByTile;
    std::uint64_t _persistentTagIndexGraph = 0;
    std::vector<std::uint8_t> _graphSettingsTemplate;
    Engine::Task<void> _sceneLoadedScan;
};

}  // namespace Tundralis::Gameplay
