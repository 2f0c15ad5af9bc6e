#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Engine {
class Animation;
}

namespace Tundralis {
class IUpgradableObjectLevel;
}

namespace Tundralis::Gameplay {

// The railway's side joint follows its upgradable handle: the inactive clip
// below level 1, the active one from level 1 on.
class RailwayAnimation : public Engine::Component {
public:
    ENGINE_CLASS(RailwayAnimation, Component)
    static constexpr const char* InactiveClip = "Railway_segmentSideJoint_unactive";
    static constexpr const char* ActiveClip = "Railway_segmentSideJoint_active";

    void Setup(Engine::GameObject* railwayHandle, Engine::Animation* animation);
    // `_railwayHandle` (the upgradable object's path), `_animation`.
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    IUpgradableObjectLevel* Handle() const;
    void PlayFor(int level);

    Engine::Ref<Engine::GameObject> _railwayHandle;
    Engine::Ref<Engine::Animation> _animation;
    Engine::Subscription _upgraded;
};

}  // namespace Tundralis::Gameplay
