#pragma once

#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/physics/ITriggerListener.h"

namespace Engine {
class Collider;
class ParticleSystem;
}  // namespace Engine

namespace Tundralis::Gameplay {

// Plays its particle systems when a collider of the affected layers walks in,
// at most `_activations` times (a negative count means always); spent, it
// switches its trigger off for good.
class PlayEffectArea : public Engine::Component, public Engine::ITriggerListener {
public:
    ENGINE_CLASS(PlayEffectArea, Component)

    void OnTriggerEnter(Engine::Collider& other) override;

    int Activations() const { return _activations; }
    void Setup(std::vector<Engine::Ref<Engine::ParticleSystem>> systems, int activations, int affectedLayers);
    // `_particleSystems`, `_activations`, `_affectedLayers`, `_collider`.
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;

private:
    std::vector<Engine::Ref<Engine::ParticleSystem>> _particleSystems;
    int _activations = 1;
    int _affectedLayers = -1;
    Engine::Ref<Engine::Collider> _collider;
};

}  // namespace Tundralis::Gameplay
