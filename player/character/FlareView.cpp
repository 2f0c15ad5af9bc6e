/*
 * Switches the flare object and its particle effects on and off through the active flags of their
 * game objects. EnableVisual comes first, because EnableParticles does nothing until `_enabled` is
 * set; Disable clears both again.
 */
#include "player/character/FlareView.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"

namespace Tundralis::Gameplay {

void FlareView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.References("_particles", _particles);
}

void FlareView::SetParticles(std::vector<Engine::GameObject*> particles) {
    _particles.clear();
    for (Engine::GameObject* particle : particles) _particles.emplace_back(particle);
}

void FlareView::EnableVisual() {
    _enabled = true;
    GetGameObject()->SetActive(true);
}

void FlareView::EnableParticles() {
    if (!_enabled) return;
    // A reference that resolves to nothing is skipped, so one lost effect does not stop the
    // others.
    for (auto& particle : _particles)
        if (particle) particle->SetActive(true);
}

void FlareView::Disable() {
    _enabled = false;
    for (auto& particle : _particles)
        if (particle) particle->SetActive(false);
    GetGameObject()->SetActive(false);
}

// One active effect is enough; an empty list gives false.
bool FlareView::AreParticlesPlaying() const {
    for (const auto& particle : _particles)
        if (particle && particle->IsActiveSelf()) return true;
    return false;
}

}  // namespace Tundralis::Gameplay
