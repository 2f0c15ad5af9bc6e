/*
 * Switches a list of objects to one state on Apply and back to their remembered states on Release,
 * either at once or with a scale animation. One signed timer drives both directions: Update counts
 * it up to _animTime after Apply and back down after Release. Apply records the earlier states,
 * Release turns them into animation targets, and Update makes the final switch.
 */
#include "world/zones/ModifyingZoneModifierWorldObjectActive.h"

#include <algorithm>

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Tundralis::Gameplay {

void ModifyingZoneModifierWorldObjectActive::ReadFields(Engine::FieldReader& fields) {
    fields.References("_worldObjects", _worldObjects);
    _stateOnEnter = fields.Bool("_stateOnEnter");
    _animate = fields.Bool("_animate");
    _activatesForCamera = fields.Bool("_activatesForCamera", true);
    _animTime = fields.Float("_animTime", _animTime);
    _ease = static_cast<Engine::Ease>(fields.Int("_ease", static_cast<int>(_ease)));
    _enterDelay = fields.Float("_enterDelay");
    _exitDelay = fields.Float("_exitDelay");
}

void ModifyingZoneModifierWorldObjectActive::Setup(std::vector<Engine::Ref<Engine::GameObject>> objects,
                                                   const Settings& settings) {
    _worldObjects = std::move(objects);
    _stateOnEnter = settings.StateOnEnter;
    _animate = settings.Animate;
    _activatesForCamera = settings.ActivatesForCamera;
    _animTime = settings.AnimTime;
    _ease = settings.Curve;
    _enterDelay = settings.EnterDelay;
    _exitDelay = settings.ExitDelay;
}

bool ModifyingZoneModifierWorldObjectActive::GetAnimatingState(const Engine::GameObject& object) const {
    for (const auto& [transform, state] : _animationStatus)
        if (transform.Get() == &object.GetTransform()) return state;
    return object.IsActiveSelf();
}

void ModifyingZoneModifierWorldObjectActive::Apply() {
    _entered = true;
    _intermediateAnimationStatus.clear();
    // With _enterDelay 0.5 and _animTime 0.25, the timer starts at -0.5, waits half a second to
    // reach 0, then runs the animation for a quarter. A timer above zero is kept, so entering
    // again during an exit carries on from the current scale.
    if (_timer <= 0.0f) _timer = -_enterDelay;
    for (const auto& entry : _worldObjects) {
        Engine::GameObject* object = entry.Get();
        if (object == nullptr) continue;
        // An object in its exit animation can still be active while heading to inactive. Storing
        // its active flag instead would leave it switched on after the next Release.
        const bool current = GetAnimatingState(*object);
        if (_animate && current != _stateOnEnter)
            _intermediateAnimationStatus.emplace_back(&object->GetTransform(), _stateOnEnter);
        _preservedStates.emplace_back(object, current);
        object->SetActive(_stateOnEnter);
    }
    // The list is replaced after the loop because GetAnimatingState reads the old one for each
    // object.
    _animationStatus = _intermediateAnimationStatus;
}

void ModifyingZoneModifierWorldObjectActive::Release() {
    _entered = false;
    _animationStatus.clear();
    // The exit delay applies after a finished entrance; an entrance cut short turns back from
    // where it is.
    if (_timer >= _animTime) _timer = _animTime + _exitDelay;
    for (const auto& [entry, state] : _preservedStates) {
        Engine::GameObject* object = entry.Get();
        if (!_animate) {
            if (object != nullptr) object->SetActive(state);
            continue;
        }
        if (object == nullptr || object->IsActiveSelf() == state) continue;
        // Switched when the exit animation ends.
        _animationStatus.emplace_back(&object->GetTransform(), state);
    }
    _preservedStates.clear();
}

void ModifyingZoneModifierWorldObjectActive::Update() {
    if (!_animate) return;
    if (_entered) {
        if (_timer >= _animTime) return;
        _timer += Engine::Time::DeltaTime();
    } else {
        if (_timer <= 0.0f) return;
        _timer -= Engine::Time::DeltaTime();
    }
    const float t = std::clamp(_timer, 0.0f, _animTime) / _animTime;
    // Curves that overshoot are cut to the 0 to 1 range, so the scale stays in it too.
    const float e = std::clamp(Engine::EvaluateEase(_ease, t), 0.0f, 1.0f);
    const float scale = _stateOnEnter ? e : 1.0f - e;
    for (const auto& [transform, state] : _animationStatus)
        if (Engine::Transform* live = transform.Get()) live->SetLocalScale(glm::vec3(scale));
    // This runs once per exit, since the next Update returns early on a timer at or below zero.
    if (!_entered && _timer <= 0.0f) {
        for (const auto& [transform, state] : _animationStatus)
            if (Engine::Transform* live = transform.Get()) live->GetGameObject()->SetActive(state);
        _preservedStates.clear();
    }
}

}  // namespace Tundralis::Gameplay
