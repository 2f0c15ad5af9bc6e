#pragma once

#include "spine/settings/remote/FriendshipableObjectId.h"
#include "world/zones/ModifyingZoneModifier.h"

namespace Tundralis::Gameplay {

// Sends the companion to its bed while the player stands in the zone.
class ModifyingZoneModifierCompanionRestPoint : public ModifyingZoneModifier {
public:
    ENGINE_CLASS(ModifyingZoneModifierCompanionRestPoint, ModifyingZoneModifier)

    bool ActivatesForCamera() const override { return false; }
    void Apply() override;
    void Release() override;
    bool ShouldOverride(ModifyingZoneModifier&) override { return false; }
    void SetCompanionId(FriendshipableObjectId id) { _companionId = id; }

    // `_companionId` (its number).
    void ReadFields(Engine::FieldReader& fields) override;

private:
    FriendshipableObjectId _companionId = FriendshipableObjectId::DogCompanion;
};

}  // namespace Tundralis::Gameplay
