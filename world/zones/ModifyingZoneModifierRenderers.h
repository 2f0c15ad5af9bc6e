/*
 * Declares a zone modifier that exchanges renderer materials and hides UI owners between Apply and
 * Release. Its lists, material and camera flag come from ReadFields, and all but the flag can also
 * be set in code before Apply runs.
 */
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"
#include "world/zones/ModifyingZoneModifier.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Brask::UICore {
class UIOwner;
}

namespace Tundralis::Gameplay {

// Swaps the zone's renderers to one material and hides the zone's world
// windows; release puts each renderer's own materials back.
class ModifyingZoneModifierRenderers : public ModifyingZoneModifier {
public:
    ENGINE_CLASS(ModifyingZoneModifierRenderers, ModifyingZoneModifier)
    static inline const char* const MissingRendererMessage = "renderer is missing from modifing zone ";

    bool ActivatesForCamera() const override { return _shouldActivateForCamera; }
    void Apply() override;
    void Release() override;
    // It does not ask to replace another modifier, whatever that one holds.
    bool ShouldOverride(ModifyingZoneModifier&) override { return false; }

    void SetRenderers(std::vector<Engine::Ref<Engine::Renderer>> renderers) { _renderers = std::move(renderers); }
    void SetMaterial(std::shared_ptr<Engine::Material> material) { _material = std::move(material); }
    void SetZoneObjects(std::vector<Engine::Ref<Brask::UICore::UIOwner>> owners) { _zoneObjects = std::move(owners); }

    // `_renderers`, `_material` (material path), `_zoneObjects`, `_shouldActivateForCamera`.
    void ReadFields(Engine::FieldReader& fields) override;

private:
    void SetZoneObjectsVisibility(bool visible);

    std::vector<Engine::Ref<Engine::Renderer>> _renderers;
    std::shared_ptr<Engine::Material> _material;
    std::vector<Engine::Ref<Brask::UICore::UIOwner>> _zoneObjects;
    bool _shouldActivateForCamera = true;
    // Filled by Apply and read by Release. The renderer address serves purely as a lookup key and
    // is not followed. Entries stay after Release, and a later Apply overwrites them when it swaps
    // again.
    std::unordered_map<const Engine::Renderer*, std::vector<std::shared_ptr<Engine::Material>>> _originalMaterials;
};

}  // namespace Tundralis::Gameplay
