/*
 * Filters trigger entries by layer, spends one activation on each accepted entry and restarts the
 * particle systems. Once the count stands at zero, the trigger collider is disabled.
 */
#include "world/scene/PlayEffectArea.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"

namespace Tundralis::Gameplay {

void PlayEffectArea::ReadFields(Engine::FieldReader& fields) {
    fields.References("_particleSystems", _particleSystems);
    _activations = fields.Int("_activations", _activations);
    _affectedLayers = fields.Int("_affectedLayers", _affectedLayers);
    fields.Reference("_collider", _collider);
}

void PlayEffectArea::Setup(std::vector<Engine::Ref<Engine::ParticleSystem>> systems, int activations, int affectedLayers) {
    _particleSystems = std::move(systems);
    _activations = activations;
    _affectedLayers = affectedLayers;
}

void PlayEffectArea::Awake() {
    // An authored collider takes precedence; the object's own one is only a fallback.
    if (!_collider) _collider = Engine::Ref<Engine::Collider>(GetComponent<Engine::Collider>());
}

void PlayEffectArea::OnTriggerEnter(Engine::Collider& other) {
    const int layer = other.GetGameObject()->GetLayer();
    // The range test must come before the shift, since shifting a 32-bit int by a negative amount
    // or by 32 and more is undefined. Layer 3 tests bit value 8; a mask of -1 accepts all 32
    // layers.
    if (layer < 0 || layer > 31 || (_affectedLayers & (1 << layer)) == 0) return;
    if (_activations != 0) {
        // A negative count is not decremented, so it cannot reach the zero that ends the effect.
        if (_activations > 0) --_activations;
        for (const auto& system : _particleSystems)
            if (Engine::ParticleSystem* live = system.Get()) live->Play(true);
    }
    // Also covers a count that was set to 0: the first accepted entry plays nothing and just
    // disables the collider.
    if (_activations == 0)
        if (Engine::Collider* collider = _collider.Get()) collider->SetEnabled(false);
}

}  // namespace Tundralis::Gameplay
