#pragma once

#include <functional>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace Tundralis::Gameplay {

// An appear or disappear animation of a tool view. It scales its own object
// unless "_target" names another (so one object can carry both kinds).
class GatheringToolAnimation : public Engine::Component {
public:
    ENGINE_CLASS(GatheringToolAnimation, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    // Runs onComplete once the animation has played to its end (not when stopped).
    virtual void Play(std::function<void()> onComplete) = 0;
    // Ends the animation where it is, without completing it.
    virtual void Stop() = 0;

    void SetTarget(Engine::Transform* target) { _target = Engine::Ref<Engine::Transform>(target); }

protected:
    Engine::Transform& Target() const;
    void OnDestroy() override { Stop(); }

private:
    Engine::Ref<Engine::Transform> _target;
};

}  // namespace Tundralis::Gameplay
