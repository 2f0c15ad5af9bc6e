#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Tundralis::Gameplay {

// The scene's snowbike: the skinned mesh its skin is put on. Registered as
// an id-less scene object while it lives.
class SnowbikeHandler : public Engine::Component {
public:
    ENGINE_CLASS(SnowbikeHandler, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void SetBikeMesh(std::shared_ptr<const Engine::Mesh> mesh);
    void SetRenderer(Engine::SkinnedMeshRenderer* renderer) { _meshRenderer = renderer; }
    Engine::SkinnedMeshRenderer* Renderer() const { return _meshRenderer.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::SkinnedMeshRenderer> _meshRenderer;
};

}  // namespace Tundralis::Gameplay
