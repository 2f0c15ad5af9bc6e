/*
 * Controls whether an enemy's renderers are shown and what its main skinned mesh wears. Visibility
 * is two flags, shown and locked, changed by a forced pair and a soft pair of methods that share
 * one routine for switching the renderers. The look is captured at the first Init and put back at
 * each later one, while presets go to a baker or replace mesh and material directly. Dispose shows
 * the view again and clears the baker, ready for the next spawn.
 */
#include "combat/enemies/EnemyViewHandler.h"

#include <array>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/IVisualLayersBaker.h"
#include "combat/enemies/VisualLayer.h"
#include "platform/camera/Renderer.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Tundralis::Gameplay::Enemies {

void EnemyViewHandler::ReadFields(Engine::FieldReader& fields) {
    EnemyComponent::ReadFields(fields);
    fields.References("_renderers", _renderers);
    fields.Reference("_baker", _baker);
    _ignoreOffScreenOptimization = fields.Bool("_ignoreOffScreenOptimization");
}

void EnemyViewHandler::SetUp(std::vector<Engine::Renderer*> renderers, Engine::Component* baker) {
    _renderers.assign(renderers.begin(), renderers.end());
    // Marks the list as final, so even an empty one is not filled by a search later.
    _renderersGathered = true;
    _baker = baker;
}

IVisualLayersBaker* EnemyViewHandler::Baker() const {
    Engine::Component* component = _baker.Get();
    if (component == nullptr) return nullptr;
    // The interface is not a base of Component, so only a dynamic cast can tell whether the
    // referenced component is itself the baker.
    if (auto* baker = dynamic_cast<IVisualLayersBaker*>(component)) return baker;
    // A reference names an object; the baker is the component on it.
    for (const auto& other : component->GetGameObject()->Components())
        if (auto* baker = dynamic_cast<IVisualLayersBaker*>(other.get())) return baker;
    return nullptr;
}

void EnemyViewHandler::Init(InitValues& values) {
    EnemyComponent::Init(values);
    // The first Init must record the look before any preset changes it. Later Inits find the flag
    // set and restore that record instead of taking the current look for the original.
    if (!_initialTaken) {
        _initialTaken = true;
        Engine::Renderer* main = values.enemy != nullptr ? values.enemy->MainRenderer() : nullptr;
        // A main renderer that is missing or not skinned leaves this null, and restoring or
        // directly replacing the look then does nothing.
        _mainRenderer = dynamic_cast<Engine::SkinnedMeshRenderer*>(main);
        if (Engine::SkinnedMeshRenderer* renderer = _mainRenderer.Get()) {
            _initialMesh = renderer->GetSharedMesh();
            // Only the first shared material is recorded; a renderer without materials records
            // null.
            _initialMaterial = renderer->GetSharedMaterials().empty() ? nullptr : renderer->GetSharedMaterials().front();
        }
        return;
    }
    RestoreInitialVisualPreset();
}

void EnemyViewHandler::Dispose() {
    EnemyComponent::Dispose();
    EnableView();
    if (IVisualLayersBaker* baker = Baker()) baker->ClearBaker();
}

void EnemyViewHandler::SetRenderersEnabled(bool enabled) {
    if (!_renderersGathered) {
        // Every renderer of the whole enemy, found once.
        _renderersGathered = true;
        if (_renderers.empty()) {
            // The search starts at the enemy's object, or at this component's own when there is no
            // owner. It is put off until visibility first changes.
            Engine::GameObject* root = Owner() != nullptr ? Owner()->GetGameObject() : GetGameObject();
            std::vector<Engine::Renderer*> found;
            root->GetComponentsInChildren<Engine::Renderer>(found, true);
            _renderers.assign(found.begin(), found.end());
        }
    }
    for (const auto& renderer : _renderers)
        if (Engine::Renderer* r = renderer.Get()) r->SetEnabled(enabled);
}

void EnemyViewHandler::EnableView() {
    // Returning early cannot leave a lock behind: the lock is set only together with hiding and
    // cleared only here, so a visible view is never locked.
    if (_viewEnabled) return;
    _viewEnabled = true;
    _viewLocked = false;
    SetRenderersEnabled(true);
}

void EnemyViewHandler::DisableView() {
    if (!_viewEnabled) return;
    _viewEnabled = false;
    _viewLocked = true;
    SetRenderersEnabled(false);
}

// After DisableView this does nothing, as the lock is set, and only EnableView brings the enemy
// back. After TryDisableView the view is hidden but unlocked, so this shows it again.
void EnemyViewHandler::TryEnableView() {
    if (_viewEnabled || _viewLocked) return;
    _viewEnabled = true;
    SetRenderersEnabled(true);
}

void EnemyViewHandler::TryDisableView() {
    if (!_viewEnabled || _viewLocked) return;
    _viewEnabled = false;
    SetRenderersEnabled(false);
}

void EnemyViewHandler::RestoreInitialVisualPreset() {
    Engine::SkinnedMeshRenderer* renderer = _mainRenderer.Get();
    if (renderer == nullptr) return;
    renderer->SetSharedMesh(_initialMesh);
    renderer->SetSharedMaterials({_initialMaterial});
}

void EnemyViewHandler::SetVisualPreset(const VisualLayer* baseVisual, const VisualLayer* accessoryVisuals) {
    if (accessoryVisuals != nullptr) {
        if (IVisualLayersBaker* baker = Baker()) {
            const std::array<const VisualLayer*, 2> layers{baseVisual, accessoryVisuals};
            baker->Bake(layers);
            return;
        }
        // Without a baker the accessory is dropped and the base layer is still applied below.
        Engine::Log::Error("No baker for enemy " + (Owner() != nullptr ? Owner()->GetName() : GetName()), this);
    }
    SimpleReplace(baseVisual);
}

void EnemyViewHandler::SimpleReplace(const VisualLayer* baseVisual) {
    if (baseVisual == nullptr) return;
    if (baseVisual->Entries.size() > 1) {
        // Several meshes need the baker; the look stays as it is.
        Engine::Log::Error("No implementation for batching basee layer", this);
        return;
    }
    Engine::SkinnedMeshRenderer* renderer = _mainRenderer.Get();
    if (renderer == nullptr) return;
    // With one entry both mesh and material change; with none the current mesh stays and only the
    // material changes. Two or more entries have already returned above.
    if (!baseVisual->Entries.empty()) renderer->SetSharedMesh(baseVisual->Entries.front().Mesh);
    renderer->SetSharedMaterials({baseVisual->Material});
}

}  // namespace Tundralis::Gameplay::Enemies
