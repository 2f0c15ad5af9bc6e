/*
 * Runs a back-and-forth scale on a set of renderers and switches them, along with extra objects,
 * on or off together. Start records each live renderer's scale as the large end of the pulse, so
 * the renderer list has to be filled by then. Update moves one shared timer, which keeps the
 * targets in phase. Toggling visibility does not touch the timer or the recorded scales.
 */
#include "world/scene/InteractionMarkers.h"

#include <algorithm>

#include "platform/camera/Renderer.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Tundralis::Gameplay {

void InteractionMarkers::ReadFields(Engine::FieldReader& fields) {
    fields.References("_renderers", _renderers);
    fields.References("_additionalMarkerObjects", _additionalMarkerObjects);
    _ease = static_cast<Engine::Ease>(fields.Int("_ease", static_cast<int>(_ease)));
}

void InteractionMarkers::Setup(std::vector<Engine::Ref<Engine::Renderer>> renderers,
                               std::vector<Engine::Ref<Engine::GameObject>> additionalMarkerObjects) {
    _renderers = std::move(renderers);
    _additionalMarkerObjects = std::move(additionalMarkerObjects);
}

void InteractionMarkers::Start() {
    for (const auto& entry : _renderers) {
        Engine::Renderer* renderer = entry.Get();
        if (renderer == nullptr) continue;
        Engine::Transform* transform = renderer->GetTransform();
        const glm::vec3 scale = transform->GetLocalScale();
        // The 0.9 end is a product of the recorded scale, so a non-uniform marker keeps its
        // proportions while it shrinks.
        _scaleTargets.push_back({transform, renderer->GetGameObject(), scale, scale * 0.9f});
    }
}

void InteractionMarkers::Update() {
    // The direction flips one frame after an end is passed, so the timer can overshoot: from 0.7 a
    // 0.1 s step gives 0.8, drawn as 0.75 by the clamp below, and the next such step counts back
    // to 0.7.
    if (!_reverse && _timer >= Duration) _reverse = true;
    else if (_reverse && _timer <= 0.0f) _reverse = false;
    _timer += _reverse ? -Engine::Time::DeltaTime() : Engine::Time::DeltaTime();
    const float e = std::clamp(Engine::EvaluateEase(_ease, std::clamp(_timer / Duration, 0.0f, 1.0f)), 0.0f, 1.0f);
    for (const ScaleAnim& target : _scaleTargets) {
        Engine::GameObject* object = target.WorldObject.Get();
        Engine::Transform* transform = target.Transform.Get();
        if (object == nullptr || transform == nullptr || !object->IsActiveInHierarchy()) continue;
        // With a recorded scale of 2 and e at 0.5 this sets 2 + 0.5 * (1.8 - 2) = 1.9.
        transform->SetLocalScale(target.Scale0 + e * (target.Scale1 - target.Scale0));
    }
}

void InteractionMarkers::ToggleMarkersVisibility(bool visible) {
    for (const auto& renderer : _renderers)
        if (Engine::Renderer* live = renderer.Get()) live->SetEnabled(visible);
    for (const auto& object : _additionalMarkerObjects)
        if (Engine::GameObject* live = object.Get()) live->SetActive(visible);
}

}  // namespace Tundralis::Gameplay
