#pragma once

#include <memory>
#include <vector>

#include "platform/camera/Renderer.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"

namespace Engine {

// How many bones bend each vertex when drawn (Auto: the quality setting's).
enum class SkinQuality { Auto = 0, Bone1 = 1, Bone2 = 2, Bone4 = 4 };

// Draws a mesh bent by the skeleton; it holds its own mesh. Its bones are the
// transforms the mesh's bind poses belong to, by index. Fields "mesh" (a
// name), "updateWhenOffscreen", "bones" (paths), "rootBone" (a path),
// "quality" (0, 1, 2 or 4).
class SkinnedMeshRenderer : public Renderer {
public:
    ENGINE_CLASS(SkinnedMeshRenderer, Renderer)
    const std::vector<Ref<Transform>>& GetBones() const { return _bones; }
    void SetBones(std::vector<Ref<Transform>> bones) { _bones = std::move(bones); }
    Transform* GetRootBone() const { return _rootBone.Get(); }
    void SetRootBone(Transform* rootBone) { _rootBone = rootBone; }
    SkinQuality GetQuality() const { return _quality; }
    void SetQuality(SkinQuality quality) { _quality = quality; }
    const std::shared_ptr<const Mesh>& GetSharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }
    // Whether it keeps skinning while off screen.
    bool GetUpdateWhenOffscreen() const { return _updateWhenOffscreen; }
    void SetUpdateWhenOffscreen(bool update) { _updateWhenOffscreen = update; }
    void ReadFields(FieldReader& fields) override;

private:
    std::shared_ptr<const Mesh> _mesh;
    bool _updateWhenOffscreen = false;
    std::vector<Ref<Transform>> _bones;
    Ref<Transform> _rootBone;
    SkinQuality _quality = SkinQuality::Auto;
};

}  // namespace Engine
