/*
 * Seats a rescued survivor on its vehicle and lets a scene replace the NPC's own camera focus
 * reactions.
 */
#include "scavenges/npc/StoryExpeditionNpc.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "scavenges/npc/ISavedNpcVehicle.h"

namespace Tundralis::Gameplay {

void StoryExpeditionNpc::ReadFields(Engine::FieldReader& fields) {
    ResourceExchangeExpeditionNPC::ReadFields(fields);
    _hasCustomFocusEvent = fields.Bool("_hasCustomFocusEvent");
}

void StoryExpeditionNpc::SaveNpc() {
    auto* vehicle = dynamic_cast<ISavedNpcVehicle*>(Vehicle());
    if (vehicle == nullptr) return;
    Engine::Transform* seat = vehicle->NpcSavedPlace();
    if (Engine::GameObject* view = View(); view != nullptr && seat != nullptr) {
        Engine::Transform* body = &view->GetTransform();
        // The body is parented without keeping its world pose, then zeroed with the identity
        // rotation (w = 1), so it takes exactly the seat's position and rotation.
        body->SetParent(seat, false);
        body->SetLocalPosition(glm::vec3(0.0f));
        body->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    // Runs even when the view or the seat is null.
    SetAnimatorBool(SavedParameter, true);
    vehicle->RemoveRsourcesFromSled();
}

// With the flag set, the base reaction is left out here and in OnUnFocus alike, so the pair stays
// matched.
void StoryExpeditionNpc::OnFocusTargetReached() {
    if (!_hasCustomFocusEvent) BaseNPC::OnFocusTargetReached();
}

void StoryExpeditionNpc::OnUnFocus() {
    if (!_hasCustomFocusEvent) BaseNPC::OnUnFocus();
}

}  // namespace Tundralis::Gameplay
