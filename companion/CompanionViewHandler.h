#pragma once

#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class SkinnedMeshRenderer;
class Transform;
}  // namespace Engine

namespace Tundralis::Gameplay {
class IVisualLayersBaker;
struct VisualLayer;
}  // namespace Tundralis::Gameplay

namespace Tundralis::Gameplay::Companion {

// The dog's look: its main skinned renderer, dressed with a breed layer and
// accessory layers (baked together when there are accessories), and the
// anchors of the petting effects. Fields: `_baker` (an object with an
// IVisualLayersBaker), `_mainRenderer`, `_dogPettingBaseVfxRoot`,
// `_dogPettingScavengeVfxRoot` (paths).
class CompanionViewHandler : public Engine::Component {
public:
    ENGINE_CLASS(CompanionViewHandler, Component)
    static constexpr const char* NoBakerError = "No baker for ";
    static constexpr const char* SeveralBaseMeshesError = "No implementation for batching basee layer";

    void ReadFields(Engine::FieldReader& fields) override;

    // `accessoryVisualLayers` null: none given, the base layer goes on alone.
    void SetVisualPreset(const VisualLayer& baseVisualLayer,
                         const std::vector<const VisualLayer*>* accessoryVisualLayers);
    void OnRendererUpdateOffscreenChanged(bool value);

    Engine::SkinnedMeshRenderer* MainRenderer() const { return _mainRenderer.Get(); }
    Engine::Transform* DogPettingBaseVfxRoot() const { return _dogPettingBaseVfxRoot.Get(); }
    Engine::Transform* DogPettingScavengeVfxRoot() const { return _dogPettingScavengeVfxRoot.Get(); }
    // For dogs built by code: what the template's paths would give.
    void SetUp(Engine::SkinnedMeshRenderer* mainRenderer, Engine::Component* baker);

private:
    void SimpleReplace(const VisualLayer& baseVisualLayer);
    IVisualLayersBaker* Baker() const;

    Engine::Ref<Engine::Component> _baker;
    Engine::Ref<Engine::SkinnedMeshRenderer> _mainRenderer;
    Engine::Ref<Engine::Transform> _dogPettingBaseVfxRoot;
    Engine::Ref<Engine::Transform> _dogPettingScavengeVfxRoot;
    // Reused for each bake: the base layer, then the accessories.
    std::vector<const VisualLayer*> _bakeLayers;
};

}  // namespace Tundralis::Gameplay::Companion
