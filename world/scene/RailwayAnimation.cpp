/*
 * Plays one of two clips according to the level of a handle object. Enabling plays the clip for
 * the current level and then subscribes to upgrades; disabling drops the subscription, so the next
 * enable reads the level afresh.
 */
#include "world/scene/RailwayAnimation.h"

#include "platform/animation/Animation.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "world/IUpgradableObjectLevel.h"

namespace Tundralis::Gameplay {

void RailwayAnimation::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_railwayHandle", _railwayHandle);
    fields.Reference("_animation", _animation);
}

void RailwayAnimation::Setup(Engine::GameObject* railwayHandle, Engine::Animation* animation) {
    _railwayHandle = railwayHandle;
    _animation = animation;
}

IUpgradableObjectLevel* RailwayAnimation::Handle() const {
    Engine::GameObject* handle = _railwayHandle.Get();
    return handle != nullptr ? handle->GetComponent<IUpgradableObjectLevel>() : nullptr;
}

void RailwayAnimation::OnEnable() {
    IUpgradableObjectLevel* handle = Handle();
    // If either side is missing, nothing is played or subscribed, and the next attempt comes with
    // the next enable.
    if (handle == nullptr || _animation.Get() == nullptr) return;
    PlayFor(handle->Level());
    // The callback captures `this`, so the subscription must not outlive the component; OnDisable
    // resets it.
    _upgraded = Engine::Subscription(handle->UpgradedEvent(), [this](int level) { PlayFor(level); });
}

void RailwayAnimation::OnDisable() { _upgraded.Reset(); }

void RailwayAnimation::PlayFor(int level) {
    // Looked up again on each call, as the animation may have gone since the subscription was
    // made.
    if (Engine::Animation* animation = _animation.Get()) animation->Play(level < 1 ? InactiveClip : ActiveClip);
}

}  // namespace Tundralis::Gameplay
