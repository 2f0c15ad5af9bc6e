/*
 * Keeps a particle system's clock and its playing state without making particles. Play and Stop,
 * Awake and the end of a single pass go through SetPlaying, which keeps the flag and the request
 * for updates in step. Update then advances the time until the pass wraps or ends.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FieldReader.h"
#include "platform/core/Time.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Engine {

// Stopped until played: it asks for no update.
ParticleSystem::ParticleSystem() { SetWantsUpdate(false); }

void ParticleSystem::SetPlaying(bool playing) {
    _playing = playing;
    SetWantsUpdate(playing);
}

void ParticleSystem::ReadFields(FieldReader& fields) {
    _emission.enabled = fields.Bool("emissionEnabled", _emission.enabled);
    _emission.rateOverTime = fields.Float("rateOverTime", _emission.rateOverTime);
    _playOnAwake = fields.Bool("playOnAwake", _playOnAwake);
    _main.loop = fields.Bool("loop", _main.loop);
    // A negative duration becomes 0, which Update handles as a pass that ends at once.
    _main.duration = std::max(fields.Float("duration", _main.duration), 0.0f);
}

void ParticleSystem::Update() {
    if (!_playing) return;
    _time += Time::DeltaTime();
    if (_time < _main.duration) return;
    if (!_main.loop) {
        // The time rests at the duration so it can still be read after the end; the next Play sets
        // it back to 0 through Restart.
        _time = _main.duration;
        SetPlaying(false);
    } else {
        // The overshoot carries into the next pass: with a duration of 5, a time of 5.2 becomes
        // 0.2. A zero duration skips fmod, which would give NaN.
        _time = _main.duration > 0.0f ? std::fmod(_time, _main.duration) : 0.0f;
    }
}

// A stopped system starts its pass from the beginning.
void ParticleSystem::Restart() {
    if (!_playing) _time = 0.0f;
}

void ParticleSystem::Awake() {
    if (_playOnAwake) SetPlaying(true);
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
    Restart();
    SetPlaying(true);
    ++_playCount;
    if (!withChildren) return;
    ForEachSystem(*GetGameObject(), [this](ParticleSystem& child) {
        // The walk starts at this object and meets this system too; without the check one Play
        // would count twice.
        if (&child == this) return;
        child.Restart();
        child.SetPlaying(true);
        ++child._playCount;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    SetPlaying(false);
    _time = 0.0f;
    if (!withChildren) return;
    // No check for this system is needed here, since stopping it a second time changes nothing.
    ForEachSystem(*GetGameObject(), [](ParticleSystem& child) {
        child.SetPlaying(false);
        child._time = 0.0f;
    });
}

}  // namespace Engine
