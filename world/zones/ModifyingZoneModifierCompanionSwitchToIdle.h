#pragma once

#include "spine/settings/remote/FriendshipableObjectId.h"
#include "world/zones/ModifyingZoneModifier.h"

namespace Tundralis::Gameplay {

class ICompanionControl;

// Makes the companion wait idle while the player stands in the zone; once it
// waits, OnWalkIntoZone runs, and leaving runs OnWalkOutOfZone.
class ModifyingZoneModifierCompanionSwitchToIdle : public ModifyingZoneModifier {
public:
    ENGINE_CLASS(ModifyingZoneModifierCompanionSwitchToIdle, ModifyingZoneModifier)

    bool ActivatesForCamera() const override { return false; }
    void Apply() override;
    void Release() override;
    bool ShouldOverride(ModifyingZoneModifier&) override { return false; }
    virtual void OnWalkIntoZone() {}
    virtual void OnWalkOutOfZone() {}
    void SetCompanionId(FriendshipableObjectId id) { _companionId = id; }
    // True from Apply until the companion waits idle or the zone is released.
    bool IsWaitingForIdle() const { return _waitingForIdle; }

    // `_companionId` (its number).
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    // The wait for the waiting-idle state, checked once a frame.
    void Update() override;
    // Ends a wait that is still running.
    void DisposeToken() { _waitingForIdle = false; }

    ICompanionControl* _companion = nullptr;

private:
    FriendshipableObjectId _companionId = FriendshipableObjectId::DogCompanion;
    bool _waitingForIdle = false;
};

}  // namespace Tundralis::Gameplay
