#pragma once

#include <cstdint>
#include <memory>
#include <string>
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

    // `center`, `size` (the local box), `data` (a binary file under the
    // content folder holding the baked graph bytes; missing is a content error).
    void ReadFields(FieldReader& fields) override;

private:
    std::shared_ptr<const std::vector<std::uint8_t>> _data;
    Bounds _localBox{glm::vec3(0.0f), glm::vec3(1.0f)};
};

}  // namespace Engine
