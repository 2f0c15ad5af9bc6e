#pragma once

#include "platform/core/Object.h"
#include "world/zones/ModifyingZoneModifierAnimatorLayer.h"

namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay {

// The layer kind that also hands the movement model the wall to walk along.
class ModifyingZoneModifierWallHeading : public ModifyingZoneModifierAnimatorLayer {
public:
    ENGINE_CLASS(ModifyingZoneModifierWallHeading, ModifyingZoneModifierAnimatorLayer)

    void Apply() override;
    void Release() override;

    void SetWall(Engine::Transform* wall, float rate, bool constrain);
    // The layer fields, `wallReference`, `headingRate`, `constrainRotation`.
    void ReadFields(Engine::FieldReader& fields) override;

private:
    Engine::Ref<Engine::Transform> wallReference;
    float headingRate = 10.0f;
    bool constrainRotation = false;
};

}  // namespace Tundralis::Gameplay
