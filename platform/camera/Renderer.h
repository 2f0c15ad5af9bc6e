#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/camera/Bounds.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/render/MaterialPropertyBlock.h"

namespace Engine {

class Camera;
class Material;

// Something the engine would draw. Headless, it is a local box that moves
// with its object; visibility is the frustum test of its world box. It draws
// with materials, one per slot: shared ones (authored "materials": document
// paths) until the first GetMaterial(s), which gives the renderer copies of
// its own; and with one property block over them.
class Renderer : public Component {
public:
    ENGINE_CLASS(Renderer, Component)
    void ReadFields(FieldReader& fields) override;

    // The box in the object's own space; a unit cube around the origin unless authored.
    const Bounds& GetLocalBounds() const { return _localBounds; }
    void SetLocalBounds(const Bounds& bounds) {
        _localBounds = bounds;
        _worldBoundsValid = false;
    }

    // The world-aligned box around the local box placed by the transform;
    // kept while neither the transform nor the local box changes.
    Bounds GetBounds() const;

    // Seen by any enabled camera that renders the object's layer. Always
    // false while the renderer is disabled or its object inactive.
    bool IsVisible() const;
    // The same test against one camera, enabled or not (false for null).
    bool IsVisibleFrom(const Camera* camera) const;

    const std::vector<std::shared_ptr<Material>>& GetSharedMaterials() const { return _materials; }
    Material* GetSharedMaterial() const { return _materials.empty() ? nullptr : _materials.front().get(); }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // The renderer's own copies, made on first use; other renderers keep the shared ones.
    const std::vector<std::shared_ptr<Material>>& GetMaterials();
    Material* GetMaterial();

    void GetPropertyBlock(MaterialPropertyBlock& block) const { block._properties = _block._properties; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { _block._properties = block._properties; }
    bool HasPropertyBlock() const { return !_block.IsEmpty(); }

private:
    Bounds _localBounds{glm::vec3(0.0f), glm::vec3(1.0f)};
    mutable Bounds _worldBounds;
    mutable const Transform* _worldBoundsTransform = nullptr;
    mutable std::uint32_t _worldBoundsCount = 0;  // the transform's change count they were made at
    mutable bool _worldBoundsValid = false;
    std::vector<std::shared_ptr<Material>> _materials;
    bool _ownsMaterials = false;
    MaterialPropertyBlock _block;
};

}  // namespace Engine
