#pragma once

#include "platform/core/ClassBase.h"
#include "scavenges/npc/ResourceExchangeExpeditionNPC.h"

namespace Tundralis::Gameplay {

// The survivor an expedition rescues: boards the vehicle when saved. With a
// custom focus event the scene supplies its own reaction to the camera.
class StoryExpeditionNpc : public ResourceExchangeExpeditionNPC {
public:
    ENGINE_CLASS(StoryExpeditionNpc, ResourceExchangeExpeditionNPC)
    static constexpr const char* SavedParameter = "Saved";

    // The exchange NPC's fields and `_hasCustomFocusEvent`.
    void ReadFields(Engine::FieldReader& fields) override;

    // Seats the body on the vehicle's NPC place and takes the sled's cargo
    // away; nothing without a vehicle.
    void SaveNpc();
    void OnFocusTargetReached() override;
    void OnUnFocus() override;

    bool HasCustomFocusEvent() const { return _hasCustomFocusEvent; }
    void SetHasCustomFocusEvent(bool value) { _hasCustomFocusEvent = value; }

private:
    bool _hasCustomFocusEvent = false;
};

}  // namespace Tundralis::Gameplay
