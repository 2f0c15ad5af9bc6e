#pragma once

#include <memory>
#include <vector>

#include "hud/inventory/SkinableObjectId.h"

namespace Engine {
class Material;
class Mesh;
}  // namespace Engine

namespace Tundralis::Gameplay {
struct VisualLayer;
}

namespace Tundralis::Gameplay::Companion {

// A scene object the skins model dresses (the dog).
class ISkinable {
public:
    virtual ~ISkinable() = default;
    virtual SkinableObjectId Id() const = 0;
    // The main renderer's shared mesh and materials.
    virtual std::shared_ptr<const Engine::Mesh> SkinnableMesh() const = 0;
    virtual std::vector<std::shared_ptr<Engine::Material>> SkinnableMaterials() const = 0;
    // `accessoriesLayers` null: none given (the base layer alone).
    virtual void ChangeSkin(const VisualLayer& baseLayer, const std::vector<const VisualLayer*>* accessoriesLayers) = 0;
};

}  // namespace Tundralis::Gameplay::Companion
