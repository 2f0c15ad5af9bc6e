#pragma once

#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class GameObject;
class ParticleSystem;
}  // namespace Engine

namespace Tundralis::Gameplay {

// The snowmobile's snow particles: the general set (every system under the
// holder), the dust thrown up at speed and the spinning pile-up at the plough.
class DriveVehicleEffects : public Engine::Component {
public:
    ENGINE_CLASS(DriveVehicleEffects, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void SetGeneralActive(bool active);
    void SetSnowDustActive(bool active);
    void SetSnowPileUpActive(bool active);
    // The pile-up's spin: the maximum rate (degrees per second) times the ratio.
    void UpdateSnowPileUpRotation(float speedRatio);

    // For tools and tests that build the vehicle in code; the general set is collected again.
    void SetParts(Engine::GameObject* generalHolder, Engine::ParticleSystem* snowDust, Engine::ParticleSystem* snowPileUp);

    Engine::ParticleSystem* SnowDust() const { return _snowDust.Get(); }
    Engine::ParticleSystem* SnowPileUp() const { return _snowPileUp.Get(); }
    float MaxPileUpRotationSpeed() const { return _maxPileUpRotationSpeed; }

protected:
    void Awake() override;

private:
    void CollectGeneral();

    Engine::Ref<Engine::GameObject> _generalHolder;
    Engine::Ref<Engine::ParticleSystem> _snowDust;
    Engine::Ref<Engine::ParticleSystem> _snowPileUp;
    float _maxPileUpRotationSpeed = -750.0f;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _general;
};

}  // namespace Tundralis::Gameplay
