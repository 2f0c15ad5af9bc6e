#include "expeditions/driving/DriveVehicleEffects.h"

#include <glm/glm.hpp>

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"

namespace Tundralis::Gameplay {

void DriveVehicleEffects::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_generalHolder", _generalHolder);
    fields.Reference("_snowDust", _snowDust);
    fields.Reference("_snowPileUp", _snowPileUp);
    _maxPileUpRotationSpeed = fields.Float("_maxPileUpRotationSpeed", _maxPileUpRotationSpeed);
}

void DriveVehicleEffects::Awake() { CollectGeneral(); }

void DriveVehicleEffects::SetParts(Engine::GameObject* generalHolder, Engine::ParticleSystem* snowDust,
                                   Engine::ParticleSystem* snowPileUp) {
    _generalHolder = generalHolder;
    _snowDust = snowDust;
    _snowPileUp = snowPileUp;
    CollectGeneral();
}

void DriveVehicleEffects::CollectGeneral() {
    _general.clear();
    if (!_generalHolder) return;
    std::vector<Engine::ParticleSystem*> found;
    _generalHolder->GetComponentsInChildren(found, true);
    for (Engine::ParticleSystem* system : found) _general.emplace_back(system);
}

void DriveVehicleEffects::SetGeneralActive(bool active) {
    for (const auto& system : _general) {
        if (!system) continue;
        if (active) system->Play(false);
        else system->Stop(false);
    }
}

void DriveVehicleEffects::SetSnowDustActive(bool active) {
    if (!_snowDust) return;
    if (active) _snowDust->Play();
    else _snowDust->Stop();
}

void DriveVehicleEffects::SetSnowPileUpActive(bool active) {
    if (!_snowPileUp) return;
    if (active) _snowPileUp->Play();
    else _snowPileUp->Stop();
}

void DriveVehicleEffects::UpdateSnowPileUpRotation(float speedRatio) {
    if (!_snowPileUp) return;
    auto& rotation = _snowPileUp->RotationOverLifetime();
    rotation.z = glm::radians(_maxPileUpRotationSpeed * speedRatio);
}

}  // namespace Tundralis::Gameplay
