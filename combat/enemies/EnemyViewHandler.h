#pragma once

#include <memory>
#include <vector>

#include "combat/enemies/EnemyComponent.h"
#include "platform/core/Object.h"

namespace Engine {
class Material;
class Mesh;
class Renderer;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Tundralis::Gameplay {
class IVisualLayersBaker;
struct VisualLayer;
}  // namespace Tundralis::Gameplay

namespace Tundralis::Gameplay::Enemies {

// The enemy's look: shows and hides all its renderers, forcibly (the spawn
// resolver; a forced hide locks out the soft pair until the next forced show)
// or softly (off screen), and dresses the main skinned mesh with a visual
// preset, the template's own mesh and material coming back at every spawn.
// Fields: `_renderers` (every renderer below the enemy when left empty),
// `_baker` (an object with an IVisualLayersBaker; optional),
// `_ignoreOffScreenOptimization`.
class EnemyViewHandler : public EnemyComponent {
public:
    ENGINE_CLASS(EnemyViewHandler, EnemyComponent)

    void ReadFields(Engine::FieldReader& fields) override;
    void Init(InitValues& values) override;
    void Dispose() override;

    void EnableView();
    void DisableView();
    void TryEnableView();
    void TryDisableView();
    bool IsViewEnabled() const { return _viewEnabled; }
    bool IsViewLocked() const { return _viewLocked; }
    bool IgnoreOffScreenOptimization() const { return _ignoreOffScreenOptimization; }
    void OverrideOffScreenOptimization(bool ignore) { _ignoreOffScreenOptimization = ignore; }

    void RestoreInitialVisualPreset();
    // Bakes base and accessory when both are given and there is a baker; else the base alone.
    void SetVisualPreset(const VisualLayer* baseVisual, const VisualLayer* accessoryVisuals);
    void SimpleReplace(const VisualLayer* baseVisual);

    // For enemies made by code (tests): what the template would give.
    void SetUp(std::vector<Engine::Renderer*> renderers, Engine::Component* baker);

private:
    void SetRenderersEnabled(bool enabled);
    IVisualLayersBaker* Baker() const;

    std::vector<Engine::Ref<Engine::Renderer>> _renderers;
    bool _renderersGathered = false;
    Engine::Ref<Engine::Component> _baker;
    Engine::Ref<Engine::SkinnedMeshRenderer> _mainRenderer;
    std::shared_ptr<const Engine::Mesh> _initialMesh;
    std::shared_ptr<Engine::Material> _initialMaterial;
    bool _initialTaken = false;
    bool _viewEnabled = true;
    bool _viewLocked = false;
    bool _ignoreOffScreenOptimization = false;
};

}  // namespace Tundralis::Gameplay::Enemies
