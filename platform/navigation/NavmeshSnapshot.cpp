/*
 * Puts baked tiles from a block of bytes into a tiled graph and can take them out again.
 * ApplyTiles checks the header and the tile and cell sizes before it touches the graph, then
 * records the graph's serial and the tiles put in. Disabling or destroying the component uses that
 * record to remove them.
 */
#include "platform/navigation/NavmeshSnapshot.h"

#include <string>

#include "platform/assets/DataAsset.h"
#include "platform/core/FieldReader.h"
#include "platform/navigation/NavigationData.h"
#include "platform/navigation/NavigationService.h"
#include "platform/navigation/RecastGraph.h"

namespace Engine {

void NavmeshSnapshot::ApplyTiles(RecastGraph& graph) const {
    if (_data == nullptr) throw NavigationDataError("the snapshot has no data");
    ByteReader in(*_data);
    if (in.Get<std::uint32_t>() != NavigationService::Magic || in.Get<std::uint32_t>() != NavigationService::Version ||
        in.Get<std::uint32_t>() != static_cast<std::uint32_t>(NavigationService::DataKind::FullGraph))
        throw NavigationDataError("the snapshot holds no graph of this version");
    const RecastGraphSettings baked = RecastGraph::ReadSettings(in);
    if (baked.tileSize != graph.Settings().tileSize || baked.cellSize != graph.Settings().cellSize)
        throw NavigationDataError("the snapshot's tiles do not fit the graph");
    // Started before reading and filled tile by tile, so if ReadTiles throws halfway the record
    // still names the tiles already in.
    _appliedTiles.clear();
    _appliedGraph = graph.Serial();
    graph.ReadTiles(in, &_appliedTiles);
}

void NavmeshSnapshot::OnDisable() {
    if (_removeTilesWhenDisabled) RemoveAppliedTiles();
}

void NavmeshSnapshot::OnDestroy() {
    if (_removeTilesWhenDisabled) RemoveAppliedTiles();
}

void NavmeshSnapshot::RemoveAppliedTiles() {
    NavigationService* service = NavigationService::Active();
    RecastGraph* graph = service != nullptr ? service->FirstTiledGraph() : nullptr;
    // A serial, unlike a pointer, cannot match a later graph at the same address. Serials start at
    // 1, so after the reset to 0 a second call, from OnDestroy after OnDisable, removes nothing.
    if (graph != nullptr && graph->Serial() == _appliedGraph) graph->RemoveTiles(_appliedTiles);
    _appliedTiles.clear();
    _appliedGraph = 0;
}

void NavmeshSnapshot::ReadFields(FieldReader& fields) {
    Component::ReadFields(fields);
    _localBox = Bounds(fields.Vec3("center", _localBox.center), fields.Vec3("size", _localBox.GetSize()));
    if (fields.Has("data")) {
        const std::string path = fields.String("data");
        const std::shared_ptr<const DataAsset> asset = DataAsset::Load(path);
        if (asset == nullptr) fields.Fail("data", "no navmesh data file '" + path + "' under the content folder");
        _data = std::make_shared<const std::vector<std::uint8_t>>(asset->Bytes().begin(), asset->Bytes().end());
    }
}

}  // namespace Engine
