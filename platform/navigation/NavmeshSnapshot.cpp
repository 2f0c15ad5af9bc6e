#include "platform/navigation/NavmeshSnapshot.h"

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
    graph.ReadTiles(in);
}

void NavmeshSnapshot::ReadFields(FieldReader& fields) {
    Component::ReadFields(fields);
    _localBox = Bounds(fields.Vec3("center", _localBox.center), fields.Vec3("size", _localBox.GetSize()));
}

}  // namespace Engine
