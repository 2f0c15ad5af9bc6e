#pragma once

#include <vector>

#include "crafting/ICameraFocusable.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Engine {
class GameObject;
class ParticleSystem;
}  // namespace Engine

namespace Tundralis {

// One level's look of an upgradable object (or one state of a state-changeable
// object). Fields: `_particles`, `_disableOnLevelExpired`,
// `_upgradableObjectLevelChangeComponents` (paths).
class UpgradableObjectLevel : public Engine::Component, public Gameplay::ICameraFocusable {
public:
    ENGINE_CLASS(UpgradableObjectLevel, Component)

    // Raised on every level set of the owning object; empty when not authored.
    Engine::Event<> EventOnLevelChanged;

    void LevelExpired();
    // Restarts every particle system (switched off and on again).
    void PlayParticles();
    void PlayUpgradeEffects() { PlayParticles(); }
    void InvokeLevelChangeComponents();

    // Test and content seams.
    void SetParticles(std::vector<Engine::ParticleSystem*> particles);
    void SetDisableOnLevelExpired(std::vector<Engine::GameObject*> objects);
    void SetLevelChangeComponents(std::vector<Engine::GameObject*> objects);

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;

private:
    std::vector<Engine::Ref<Engine::ParticleSystem>> _particles;
    std::vector<Engine::Ref<Engine::GameObject>> _disableOnLevelExpired;
    std::vector<Engine::Ref<Engine::GameObject>> _upgradableObjectLevelChangeComponents;
};

}  // namespace Tundralis
