/*
 * Keeps a renderer's materials and world box, and answers visibility from that box. GetBounds
 * derives the box from the local one and caches it, and both visibility tests feed it to a
 * camera's frustum check after the layer check. Materials start shared; GetMaterials swaps them
 * for copies once, and either shared setter clears that state so the next call copies again.
 */
#include "platform/camera/Renderer.h"

#include <cmath>

#include "platform/camera/Camera.h"
#include "platform/core/ContentError.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"

namespace Engine {

void Renderer::ReadFields(FieldReader& fields) {
    // Without this key the current materials stay; with it the whole list is replaced.
    if (fields.Has("materials")) {
        std::vector<std::shared_ptr<Material>> materials;
        for (const std::string& path : fields.Strings("materials")) {
            try {
                materials.push_back(Material::Load(path));
            } catch (const ContentError& error) {
                fields.Fail("materials", error.what());
            }
        }
        SetSharedMaterials(std::move(materials));
    }
    if (!fields.Has("localBounds")) return;
    const FieldReader box = fields.Child("localBounds");
    SetLocalBounds(Bounds(box.Vec3("center", glm::vec3(0.0f)), box.Vec3("size", glm::vec3(1.0f))));
}

Bounds Renderer::GetBounds() const {
    const Transform* transform = GetTransform();
    if (transform == nullptr) return _localBounds;
    // The transform pointer is compared as well as the count, since another transform could have
    // the same count.
    if (_worldBoundsValid && transform == _worldBoundsTransform && transform->ChangeCount() == _worldBoundsCount)
        return _worldBounds;
    // The matrix read makes the transform's count move with its next change.
    const glm::mat4& toWorld = transform->LocalToWorldMatrix();
    Bounds world;
    world.center = glm::vec3(toWorld * glm::vec4(_localBounds.center, 1.0f));
    // Each world half size is the reach of the three rotated, scaled local half axes.
    for (int row = 0; row < 3; ++row) {
        // Absolute values keep terms of opposite sign from cancelling: a unit cube turned 45
        // degrees about z has an x reach of 0.707 * 0.5 + 0.707 * 0.5 = 0.707.
        float reach = 0.0f;
        for (int column = 0; column < 3; ++column) reach += std::abs(toWorld[column][row]) * _localBounds.extents[column];
        world.extents[row] = reach;
    }
    _worldBounds = world;
    _worldBoundsTransform = transform;
    _worldBoundsCount = transform->ChangeCount();
    _worldBoundsValid = true;
    return world;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    _materials = std::move(materials);
    _ownsMaterials = false;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // Only slot 0 changes, but the cleared flag covers the whole list, so the next GetMaterials
    // copies each non-null slot again.
    if (_materials.empty()) _materials.push_back(std::move(material));
    else _materials.front() = std::move(material);
    _ownsMaterials = false;
}

const std::vector<std::shared_ptr<Material>>& Renderer::GetMaterials() {
    if (!_ownsMaterials) {
        // Empty slots stay null, and a material used in two slots becomes two separate copies.
        for (auto& material : _materials)
            if (material) material = std::make_shared<Material>(*material);
        _ownsMaterials = true;
    }
    return _materials;
}

// The returned pointer is borrowed; ownership stays with the shared pointer in the renderer's
// first slot.
Material* Renderer::GetMaterial() {
    const auto& materials = GetMaterials();
    return materials.empty() ? nullptr : materials.front().get();
}

bool Renderer::IsVisible() const {
    if (!IsActiveAndEnabled()) return false;
    const Bounds world = GetBounds();
    const int layer = GetGameObject()->GetLayer();
    for (const Camera* camera : Camera::AllCameras())
        if (camera->RendersLayer(layer) && camera->IsInFrustum(world)) return true;
    return false;
}

bool Renderer::IsVisibleFrom(const Camera* camera) const {
    if (camera == nullptr || !IsActiveAndEnabled()) return false;
    return camera->RendersLayer(GetGameObject()->GetLayer()) && camera->IsInFrustum(GetBounds());
}

}  // namespace Engine
