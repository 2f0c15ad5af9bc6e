/*
 * Switches the scene objects of one level on and off and tells its listeners of a level change.
 * The upgrade particles are hidden in Awake and restarted by PlayParticles, while LevelExpired
 * switches off the objects listed for it. The lists are filled by ReadFields or by the setters,
 * and each loop skips empty references.
 */
#include "upgrades/UpgradableObjectLevel.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/ParticleSystem.h"
#include "upgrades/IUpgradableObjectLevelChangedComponent.h"

namespace Tundralis {

void UpgradableObjectLevel::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.References("_particles", _particles);
    fields.References("_disableOnLevelExpired", _disableOnLevelExpired);
    fields.References("_upgradableObjectLevelChangeComponents", _upgradableObjectLevelChangeComponents);
}

// Replaces the whole list without hiding the new particles; only Awake does that.
void UpgradableObjectLevel::SetParticles(std::vector<Engine::ParticleSystem*> particles) {
    _particles.assign(particles.begin(), particles.end());
}

void UpgradableObjectLevel::SetDisableOnLevelExpired(std::vector<Engine::GameObject*> objects) {
    _disableOnLevelExpired.assign(objects.begin(), objects.end());
}

void UpgradableObjectLevel::SetLevelChangeComponents(std::vector<Engine::GameObject*> objects) {
    _upgradableObjectLevelChangeComponents.assign(objects.begin(), objects.end());
}

void UpgradableObjectLevel::Awake() {
    // Upgrade particles wait hidden until an upgrade plays them.
    for (auto& particles : _particles)
        if (particles) particles->GetGameObject()->SetActive(false);
}

void UpgradableObjectLevel::PlayParticles() {
    for (auto& particles : _particles) {
        if (!particles) continue;
        Engine::GameObject* object = particles->GetGameObject();
        // An object still active from an earlier upgrade must go off first, or switching it on
        // would change nothing.
        object->SetActive(false);
        object->SetActive(true);
    }
}

void UpgradableObjectLevel::LevelExpired() {
    for (auto& object : _disableOnLevelExpired)
        if (object) object->SetActive(false);
}

void UpgradableObjectLevel::InvokeLevelChangeComponents() {
    for (auto& object : _upgradableObjectLevelChangeComponents) {
        if (!object) continue;
        // One listener per listed object is called, the one GetComponent returns. An object
        // without a listener is logged and skipped, and the rest are still told.
        auto* listener = object->GetComponent<IUpgradableObjectLevelChangedComponent>();
        if (listener == nullptr) {
            Engine::Log::Error("level change component does not implement IUpgradableObjectLevelChangedComponent",
                               object.Get());
            continue;
        }
        listener->UpgradableObjectLevelChanged();
    }
}

}  // namespace Tundralis
