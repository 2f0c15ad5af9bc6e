/*
 * Overrides the look of a list of renderers while the modifier is applied, and hides a list of UI
 * owners for the same time. Apply saves each renderer's material list in _originalMaterials before
 * replacing it, and Release looks the renderer up there to put the list back. The map is therefore
 * the link between the two calls.
 */
#include "world/zones/ModifyingZoneModifierRenderers.h"

#include <algorithm>
#include <string>

#include "platform/camera/Renderer.h"
#include "platform/core/ContentError.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "ui_framework/world/UIOwner.h"

namespace Tundralis::Gameplay {

void ModifyingZoneModifierRenderers::ReadFields(Engine::FieldReader& fields) {
    fields.References("_renderers", _renderers);
    fields.References("_zoneObjects", _zoneObjects);
    _shouldActivateForCamera = fields.Bool("_shouldActivateForCamera", true);
    const std::string material = fields.String("_material");
    // An empty path leaves _material as it was, so one given through SetMaterial stays.
    if (material.empty()) return;
    try {
        _material = Engine::Material::Load(material);
    } catch (const Engine::ContentError& error) {
        fields.Fail("_material", error.what());
    }
}

void ModifyingZoneModifierRenderers::Apply() {
    for (const auto& entry : _renderers) {
        Engine::Renderer* renderer = entry.Get();
        if (renderer == nullptr) {
            Engine::Log::Error(MissingRendererMessage + GetGameObject()->GetName(), this);
            continue;
        }
        const auto& shared = renderer->GetSharedMaterials();
        // A renderer with no materials also counts as swapped, since all_of is true for an empty
        // list.
        const bool swapped = std::all_of(shared.begin(), shared.end(), [this](const auto& material) {
            return material == _material;
        });
        // Applying twice must not store the replacement as the original.
        if (swapped) continue;
        // The copy must be taken before the next statement replaces the renderer's list.
        _originalMaterials[renderer] = shared;
        // The slot count is kept: a renderer with three materials gets _material three times.
        renderer->SetSharedMaterials(std::vector<std::shared_ptr<Engine::Material>>(shared.size(), _material));
    }
    SetZoneObjectsVisibility(false);
}

void ModifyingZoneModifierRenderers::Release() {
    for (const auto& entry : _renderers) {
        Engine::Renderer* renderer = entry.Get();
        if (renderer == nullptr) continue;
        auto stored = _originalMaterials.find(renderer);
        // A renderer without a stored list was not swapped by Apply and is left alone.
        if (stored != _originalMaterials.end()) renderer->SetSharedMaterials(stored->second);
    }
    SetZoneObjectsVisibility(true);
}

void ModifyingZoneModifierRenderers::SetZoneObjectsVisibility(bool visible) {
    for (const auto& owner : _zoneObjects)
        if (Brask::UICore::UIOwner* live = owner.Get()) live->SetInvisibleManually(!visible);
}

}  // namespace Tundralis::Gameplay
