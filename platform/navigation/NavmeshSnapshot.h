#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/camera/Bounds.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Engine {

class RecastGraph;

// A baked piece of navigation mesh placed in a scene: full graph bytes whose
// tile grid was built over `LocalBox` in this object's frame.
class NavmeshSnapshot : public Component {
public:
    ENGINE_CLASS(NavmeshSnapshot, Component)

    const std::shared_ptr<const std::vector<std::uint8_t>>& Data() const { return _data; }
    void SetData(std::shared_ptr<const std::vector<std::uint8_t>> data) { _data = std::move(data); }
    const Bounds& LocalBox() const { return _localBox; }
    void SetLocalBox(const Bounds& box) { _localBox = box; }

    // Installs the baked tiles into `graph` (laid out to match); throws
    // NavigationDataError when the bytes do not check out.
    void ApplyTiles(RecastGraph& graph) const;

    // Set, the tiles of the last ApplyTiles leave the graph they went into
    // when this component is disabled or destroyed (a chunk leaving takes
    // its mesh along). A graph swapped out since is left alone.
    bool RemoveTilesWhenDisabled() const { return _removeTilesWhenDisabled; }
    void SetRemoveTilesWhenDisabled(bool remove) { _removeTilesWhenDisabled = remove; }

    // `center`, `size` (the local box), `data` (a binary file under the
    // content folder holding the baked graph bytes; missing is a content error).
    void ReadFields(FieldReader& fields) override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RemoveAppliedTiles();

    std::shared_ptr<const std::vector<std::uint8_t>> _data;
    bool _removeTilesWhenDisabled = false;
    // What the last ApplyTiles installed, and into which graph (by serial):
    // a record of the placement, not of the snapshot's content.
    mutable std::uint64_t _appliedGraph = 0;
    mutable std::vector<std::pair<int, int>> _appliedTiles;
    Bounds _localBox{glm::vec3(0.0f), glm::vec3(1.0f)};
};

}  // namespace Engine
