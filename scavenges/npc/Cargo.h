#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "scavenges/ICargo.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Tundralis::Gameplay {

class MeshDestroyer;

// The animated cargo box on the expedition sled and on trading NPCs: it pops
// up and shrinks away, and while heated it clears the snow around it.
class Cargo : public Engine::Component, public ICargo {
public:
    ENGINE_CLASS(Cargo, Component)
    static constexpr const char* MissingHeatObjectMessage = "missing heating object";

    struct AnimationSettings {
        float _scaleDuration = 0.0f;
        float _punchDuration = 0.0f;
        glm::vec3 _punch = glm::vec3(0.0f);
        int _vibration = 10;
        float _elasticity = 1.0f;
    };

    // `cargoTransform`, `appearAnimationSettings`, `hideAnimationSettings`,
    // `particleOnAppearEvent`, `particleOnDissapearEvent`, `_snowDestroyer`,
    // `_heatRadius`, `_heatRadiusIncreaseTime`, `_radiusIncreasEase` (ease name), `_heatObjects`.
    void ReadFields(Engine::FieldReader& fields) override;

    bool IsVisible() const { return _isVisible; }
    MeshDestroyer* SnowDestroyer() const { return _snowDestroyer.Get(); }

    // Nothing when already visible; visible once the pop-up has played.
    void AppearCargo();
    // ICargo. HideCargo does nothing when not visible; it stays visible until the shrink has played.
    void HideCargo() override;
    void AppearInstant() override;
    void HideInstant();
    void UpdateHeatStatus(bool activate) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static AnimationSettings ReadAnimation(const Engine::FieldReader& fields);
    static void Play(Engine::ParticleSystem* particles);
    void KillHeatTween();

    Engine::Ref<Engine::Transform> cargoTransform;
    AnimationSettings appearAnimationSettings;
    AnimationSettings hideAnimationSettings;
    Engine::Ref<Engine::ParticleSystem> particleOnAppearEvent;
    Engine::Ref<Engine::ParticleSystem> particleOnDissapearEvent;
    Engine::Ref<MeshDestroyer> _snowDestroyer;
    float _heatRadius = 0.0f;
    float _heatRadiusIncreaseTime = 0.0f;
    Engine::Ease _radiusIncreasEase = Engine::Ease::Linear;
    std::vector<Engine::Ref<Engine::GameObject>> _heatObjects;
    bool _isVisible = true;
    glm::vec3 _defaultScale = glm::vec3(1.0f);
    Engine::Tween _heatRadiusTween;
    Engine::Sequence _sequence;
};

}  // namespace Tundralis::Gameplay
