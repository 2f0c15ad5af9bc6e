/*
 * Marks which area things belong to: Start tags the focusable objects found inside the collider's
 * bounds, while Apply and Release move the avatar into the area and out again.
 */
#include "world/zones/ModifyingZoneModifierCameraPanning.h"

#include "crafting/ICameraFocusable.h"
#include "framework/ComponentExtensions.h"
#include "platform/core/FieldReader.h"
#include "platform/physics/BoxCollider.h"
#include "player/character/Character.h"

namespace Tundralis::Gameplay {

void ModifyingZoneModifierCameraPanning::ReadFields(Engine::FieldReader& fields) {
    const int area = fields.Int("_area", static_cast<int>(_area));
    // Just 0 and 1 are accepted; a 2, for instance, is reported through Fail before the cast.
    if (area != 0 && area != 1) fields.Fail("_area", "is no location area");
    _area = static_cast<LocationArea>(area);
    fields.Reference("_colliderForBounds", _colliderForBounds);
}

void ModifyingZoneModifierCameraPanning::Setup(LocationArea area, Engine::BoxCollider* bounds) {
    _area = area;
    _colliderForBounds = Engine::Ref<Engine::BoxCollider>(bounds);
}

void ModifyingZoneModifierCameraPanning::Start() {
    // The search runs once, in Start, so objects that enter the bounds later are not tagged, and
    // those tagged keep the area after Release.
    for (ICameraFocusable* focusable :
         Brask::ComponentExtensions::FindObjectsByTypeInsideColliderBounds<ICameraFocusable>(_colliderForBounds.Get())) {
        _focusables.emplace_back(focusable->FocusableObject());
        focusable->SetArea(_area);
    }
}

void ModifyingZoneModifierCameraPanning::Apply() {
    if (Context.Avatar != nullptr) Context.Avatar->SetArea(_area);
}

void ModifyingZoneModifierCameraPanning::Release() {
    // Leaving sets MainFloor whatever area the avatar had before it entered.
    if (Context.Avatar != nullptr) Context.Avatar->SetArea(LocationArea::MainFloor);
}

}  // namespace Tundralis::Gameplay
