#include "platform/render/ParticleSystem.h"

#include <vector>

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"

namespace Engine {

void ParticleSystem::ReadFields(FieldReader& fields) {
    _emission.enabled = fields.Bool("emissionEnabled", _emission.enabled);
    _emission.rateOverTime = fields.Float("rateOverTime", _emission.rateOverTime);
    _playOnAwake = fields.Bool("playOnAwake", _playOnAwake);
}

void ParticleSystem::Awake() {
    if (_playOnAwake) _playing = true;
}

void ParticleSystem::Play(bool withChildren) {
    _playing = true;
    ++_playCount;
    if (!withChildren) return;
    std::vector<ParticleSystem*> systems;
    GetGameObject()->GetComponentsInChildren(systems, true);
    for (ParticleSystem* child : systems)
        if (child != this) {
            child->_playing = true;
            ++child->_playCount;
        }
}

void ParticleSystem::Stop(bool withChildren) {
    _playing = false;
    if (!withChildren) return;
    std::vector<ParticleSystem*> systems;
    GetGameObject()->GetComponentsInChildren(systems, true);
    for (ParticleSystem* child : systems) child->_playing = false;
}

}  // namespace Engine
