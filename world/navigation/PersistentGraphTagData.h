#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/camera/Bounds.h"
#include "platform/navigation/NavGraphTypes.h"

namespace Tundralis::Gameplay {

// What one tag volume writes on the graph, kept so the tag can be painted
// again over tiles that a later update rebuilds.
class PersistentGraphTagData {
public:
    PersistentGraphTagData(std::uint64_t sourceInstanceId, int priority, const Engine::Bounds& bounds,
                           std::vector<glm::vec3> shape, std::uint32_t tag, std::uint32_t graphMask)
        : SourceInstanceId(sourceInstanceId), Priority(priority), Bounds(bounds), Shape(std::move(shape)), Tag(tag),
          GraphMask(graphMask) {}

    const std::uint64_t SourceInstanceId;
    const int Priority;
    const Engine::Bounds Bounds;
    const std::vector<glm::vec3> Shape;  // empty: the whole box
    const std::uint32_t Tag;
    const std::uint32_t GraphMask;

    // Writes the tag through the shape over `box`, and nothing else.
    Engine::GraphUpdatePtr CreateGraphUpdate(const Engine::Bounds& box) const {
        auto request = std::make_shared<Engine::GraphUpdateObject>();
        request->bounds = box;
        request->updatePhysics = false;
        request->modifyTag = true;
        request->setTag = Tag;
        request->shape = Shape;
        request->graphMask = GraphMask;
        return request;
    }
};

using PersistentGraphTagRecord = std::shared_ptr<const PersistentGraphTagData>;

}  // namespace Tundralis::Gameplay
