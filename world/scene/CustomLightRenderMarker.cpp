/*
 * Lights a marker's renderers by swapping their shared materials for copies that carry the light
 * values. SetLight first builds two parallel lists, originals and copies, and a map from renderer
 * slot to list index; after that it only picks from one list or the other. Start turns the light
 * on, OnEnable and OnDisable toggle it from then on, and Update rewrites the copies while a
 * dynamic light is on.
 */
#include "world/scene/CustomLightRenderMarker.h"

#include <algorithm>

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "world/scene/RendererMarker.h"

namespace Tundralis::Gameplay {

namespace {

struct LightIds {
    int position = Engine::Shader::PropertyToID("_LightPosition");
    int color = Engine::Shader::PropertyToID("_LightColor");
    int strength = Engine::Shader::PropertyToID("_LightStrength");
    int range = Engine::Shader::PropertyToID("_LightRange");
};

const LightIds& Ids() {
    static const LightIds ids;  // resolved once per process
    return ids;
}

}  // namespace

void CustomLightRenderMarker::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_marker", _marker);
    _lightPosition = fields.Vec3("_lightPosition", _lightPosition);
    _lightColor = fields.ColorValue("_lightColor", _lightColor);
    _lightRange = fields.Float("_lightRange", _lightRange);
    _lightStrength = fields.Float("_lightStrength", _lightStrength);
    _dynamic = fields.Bool("_dynamic", _dynamic);
}

RendererMarker* CustomLightRenderMarker::GetMarker() {
    // Falls back to a marker on the same object; while there is none, each call searches again.
    if (!_marker) _marker = Engine::Ref<RendererMarker>(GetGameObject()->GetComponent<RendererMarker>());
    return _marker.Get();
}

void CustomLightRenderMarker::WriteLight(Engine::Material& material) const {
    // The position is local to this object. Without _dynamic, the copies keep the world position
    // and values they had when built, even if the object moves.
    const glm::vec3 position = GetTransform()->TransformPoint(_lightPosition);
    material.SetVector(Ids().position, glm::vec4(position, 0.0f));
    material.SetFloat(Ids().range, _lightRange);
    material.SetFloat(Ids().strength, _lightStrength);
    material.SetColor(Ids().color, _lightColor);
}

void CustomLightRenderMarker::BuildMaterials() {
    RendererMarker* marker = GetMarker();
    if (marker == nullptr) return;
    for (Engine::MeshRenderer* renderer : marker->Renderers()) {
        if (renderer == nullptr) continue;
        const auto& shared = renderer->GetSharedMaterials();
        for (size_t slot = 0; slot < shared.size(); ++slot) {
            const std::shared_ptr<Engine::Material>& material = shared[slot];
            if (material == nullptr) continue;
            // Slots that share a material share one copy: if two slots hold the same first
            // material, both map to index 0 and each list has one entry.
            auto known = std::find(_originalMaterials.begin(), _originalMaterials.end(), material);
            size_t index = static_cast<size_t>(known - _originalMaterials.begin());
            if (known == _originalMaterials.end()) {
                material->SetFloat(Ids().strength, -1.0f);  // the original renders without the light
                _originalMaterials.push_back(material);
                // Copied after the original's strength became -1, so WriteLight has to put the
                // real strength back into the copy.
                auto copy = std::make_shared<Engine::Material>(*material);
                WriteLight(*copy);
                _updatedMaterials.push_back(std::move(copy));
                index = _originalMaterials.size() - 1;
            }
            Materials[{renderer, static_cast<int>(slot)}] = index;
        }
    }
}

void CustomLightRenderMarker::SetLight(bool on) {
    _lightOn = on;
    // Has to run before the swap, because BuildMaterials records whatever the renderers hold as
    // originals. The empty test keeps later calls from recording lit copies that way.
    if (Materials.empty()) BuildMaterials();
    RendererMarker* marker = GetMarker();
    if (marker == nullptr) return;
    for (Engine::MeshRenderer* renderer : marker->Renderers()) {
        if (renderer == nullptr) continue;
        std::vector<std::shared_ptr<Engine::Material>> materials = renderer->GetSharedMaterials();
        for (size_t slot = 0; slot < materials.size(); ++slot) {
            auto entry = Materials.find({renderer, static_cast<int>(slot)});
            // Slots that were null at build time have no entry and keep what they hold.
            if (entry == Materials.end()) continue;
            materials[slot] = on ? _updatedMaterials[entry->second] : _originalMaterials[entry->second];
        }
        renderer->SetSharedMaterials(std::move(materials));
    }
}

void CustomLightRenderMarker::Start() {
    // Until this is set, OnEnable and OnDisable leave the materials alone.
    _initialised = true;
    SetLight(true);
}

void CustomLightRenderMarker::OnEnable() {
    if (_initialised) SetLight(true);
}

void CustomLightRenderMarker::OnDisable() {
    if (_initialised) SetLight(false);
}

void CustomLightRenderMarker::Update() {
    if (!_lightOn || !_dynamic) return;
    for (const auto& material : _updatedMaterials) WriteLight(*material);
}

}  // namespace Tundralis::Gameplay
