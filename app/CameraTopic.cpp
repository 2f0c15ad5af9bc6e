/*
 * Prints the gameplay camera's focus events as they are raised, with the name of the target where
 * the event carries one. Nothing is polled: Listen makes three subscriptions and passes them to
 * Keep.
 */
#include "app/CameraTopic.h"

#include <string>

#include "app/StateModelTopicFind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "world/camera/GameplayCameraModel.h"

namespace Tundralis::Host {

template class StateModelTopic<Gameplay::GameplayCameraModel>;

namespace {

// A null target gives "none". A target that is not null must have a game object, because that is
// dereferenced unchecked.
std::string NameOf(const Engine::Transform* target) {
    return target != nullptr ? target->GetGameObject()->GetName() : std::string("none");
}

}  // namespace

void CameraTopic::Listen(Gameplay::GameplayCameraModel& camera, GameStateBase&) {
    // The event's second argument, a bool, does not appear in the line.
    Keep(Engine::Subscription(camera.OnCameraFocus, [this, alive = Alive()](Engine::Transform* target, bool) {
        if (alive) Print("focus started: " + NameOf(target));
    }));
    Keep(Engine::Subscription(camera.OnCameraFocusTargetReached, [this, alive = Alive()](Engine::Transform* target) {
        if (alive) Print("target reached: " + NameOf(target));
    }));
    Keep(Engine::Subscription(camera.OnCameraUnFocus, [this, alive = Alive()] {
        if (alive) Print("unfocused");
    }));
}

}  // namespace Tundralis::Host
