/*
 * Extends the animator layer modifier with a wall heading for the character movement model. Apply
 * and Release run the base step first, then set or clear the heading, so the layer part still
 * works when there is no movement model.
 */
#include "world/zones/ModifyingZoneModifierWallHeading.h"

#include "platform/core/FieldReader.h"
#include "platform/core/Transform.h"
#include "player/character/CharacterMovementModel.h"
#include "player/character/WallHeadingData.h"

namespace Tundralis::Gameplay {

void ModifyingZoneModifierWallHeading::ReadFields(Engine::FieldReader& fields) {
    ModifyingZoneModifierAnimatorLayer::ReadFields(fields);
    fields.Reference("wallReference", wallReference);
    headingRate = fields.Float("headingRate", headingRate);
    constrainRotation = fields.Bool("constrainRotation");
}

// This fills the fields and nothing more; Apply is what hands them to the movement model.
void ModifyingZoneModifierWallHeading::SetWall(Engine::Transform* wall, float rate, bool constrain) {
    wallReference = Engine::Ref<Engine::Transform>(wall);
    headingRate = rate;
    constrainRotation = constrain;
}

void ModifyingZoneModifierWallHeading::Apply() {
    ModifyingZoneModifierAnimatorLayer::Apply();
    // The values are matched by position, so their order must follow that of the heading data:
    // wall, rate, constraint.
    if (Context.CharMovement != nullptr) Context.CharMovement->SetWallHeading({wallReference, headingRate, constrainRotation});
}

void ModifyingZoneModifierWallHeading::Release() {
    ModifyingZoneModifierAnimatorLayer::Release();
    if (Context.CharMovement != nullptr) Context.CharMovement->ClearWallHeading();
}

}  // namespace Tundralis::Gameplay
