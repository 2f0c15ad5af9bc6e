/*
 * Turns a timed scan around this object into entered and exited events: Update drives the scan,
 * the reach calls back into the two methods here, and those raise the events. An entered report
 * carries the dog, so it is dropped while none is found; an exited report goes out regardless.
 */
#include "companion/CompanionInteraction.h"

#include "companion/Companion.h"
#include "crafting/IInteractable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Tundralis::Gameplay::Companion {

CompanionInteraction::CompanionInteraction()
    : _reach([this](IInteractable& interactable) { EnterInteractable(interactable); },
             [this](IInteractable& interactable) { ExitInteractable(interactable); }) {}

void CompanionInteraction::SetCompanion(Companion* companion) { _companion = companion; }

Companion* CompanionInteraction::Reporter() {
    if (!_companion) {
        Engine::GameObject* object = GetGameObject();
        if (object != nullptr) _companion = object->GetComponentInParent<Companion>(true);
    }
    return _companion.Get();
}

void CompanionInteraction::EnterInteractable(IInteractable& interactable) {
    if (Companion* companion = Reporter()) TriggerEntered.Raise(interactable, *companion);
}

void CompanionInteraction::ExitInteractable(IInteractable& interactable) { TriggerExited.Raise(interactable); }

void CompanionInteraction::Update() {
    _timer += Engine::Time::DeltaTime();
    if (_timer < _interval) return;
    // Set to zero, not lowered by the interval: a frame of 0.35 s gives one scan, not three.
    _timer = 0.0f;
    _reach.Scan(GetTransform()->GetPosition(), _overlapRadius);
}

}  // namespace Tundralis::Gameplay::Companion
