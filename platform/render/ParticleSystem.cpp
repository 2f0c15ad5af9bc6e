#include "platform/render/ParticleSystem.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Engine {

void ParticleSystem::ReadFields(FieldReader& fields) {
    _emission.enabled = fields.Bool("emissionEnabled", _emission.enabled);
    _emission.rateOverTime = fields.Float("rateOverTime", _emission.rateOverTime);
    _playOnAwake = fields.Bool("playOnAwake", _playOnAwake);
}

void ParticleSystem::Awake() {
    if (_playOnAwake) _playing = true;
}

namespace {

// Every particle system on the object and below it, inactive ones included,
// walked in place: playing or stopping a set allocates nothing.
template <typename F>
void ForEachSystem(GameObject& object, const F& visit) {
    for (const auto& component : object.Components())
        if (auto* system = dynamic_cast<ParticleSystem*>(component.get()); system && !component->IsMarkedForDestroy())
            visit(*system);
    Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.GetChildCount(); ++i) ForEachSystem(*transform.GetChild(i)->GetGameObject(), visit);
}

}  // namespace

void ParticleSystem::Play(bool withChildren) {
    _playing = true;
    ++_playCount;
    if (!withChildren) return;
    ForEachSystem(*GetGameObject(), [this](ParticleSystem& child) {
        if (&child == this) return;
        child._playing = true;
        ++child._playCount;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    _playing = false;
    if (!withChildren) return;
    ForEachSystem(*GetGameObject(), [](ParticleSystem& child) { child._playing = false; });
}

}  // namespace Engine
