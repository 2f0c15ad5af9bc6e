#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/camera/Bounds.h"

namespace Engine {
class Material;
class Mesh;
}  // namespace Engine

namespace Tundralis::Gameplay {

// One layer of a creature's look: a material over one or more skinned meshes,
// each authored against its own copy of the skeleton.
struct VisualLayer {
    struct MeshEntry {
        MeshEntry() = default;
        MeshEntry(std::shared_ptr<const Engine::Mesh> mesh, std::vector<std::string> boneNames = {},
                  bool hasOverrideBounds = false, Engine::Bounds overrideBounds = {})
            : Mesh(std::move(mesh)),
              BoneNames(std::move(boneNames)),
              HasOverrideBounds(hasOverrideBounds),
              OverrideBounds(overrideBounds) {}

        std::shared_ptr<const Engine::Mesh> Mesh;
        // One per bind pose of the mesh: the bone that bind pose belongs to.
        std::vector<std::string> BoneNames;
        bool HasOverrideBounds = false;
        // In the renderer's local space.
        Engine::Bounds OverrideBounds;
    };
    std::shared_ptr<Engine::Material> Material;
    std::vector<MeshEntry> Entries;
};

}  // namespace Tundralis::Gameplay
