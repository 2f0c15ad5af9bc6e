#pragma once

#include <memory>
#include <vector>

namespace Engine {
class Material;
class Mesh;
}  // namespace Engine

namespace Tundralis::Gameplay {

// One layer of a creature's look: a material over one or more meshes.
struct VisualLayer {
    struct Entry {
        std::shared_ptr<const Engine::Mesh> Mesh;
    };
    std::shared_ptr<Engine::Material> Material;
    std::vector<Entry> Entries;
};

}  // namespace Tundralis::Gameplay
