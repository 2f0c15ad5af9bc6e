#pragma once

#include "scavenges/npc/BaseNPC.h"
#include "scavenges/npc/BaseNPCBehavior.h"

namespace Tundralis::Gameplay {

// The "attend" family: one animator bool follows the player entering and
// leaving the interaction. With ShouldEnable false the bool is written
// inverted; with ShouldStopAttending false leaving writes nothing.
class NpcAttendBehaviour : public BaseNPCBehavior<BaseNPC> {
public:
    using BaseNPCBehavior::BaseNPCBehavior;

    bool CanBeCompleted() const override { return false; }
    void TryStart() override;
    void End() override;
    // The value last written to the animator bool.
    bool IsAttending() const { return _isAttending; }

protected:
    virtual const char* AnimatorIsAttendingHash() const = 0;
    virtual bool ShouldEnable() const { return true; }
    virtual bool ShouldStopAttending() const { return true; }
    void SetIsAttending(bool value);

private:
    bool _isAttending = false;
};

class NpcLookBehaviour : public NpcAttendBehaviour {
public:
    using NpcAttendBehaviour::NpcAttendBehaviour;

protected:
    const char* AnimatorIsAttendingHash() const override { return "IsLooking"; }
};

class NpcTradeBehaviour : public NpcAttendBehaviour {
public:
    using NpcAttendBehaviour::NpcAttendBehaviour;

protected:
    const char* AnimatorIsAttendingHash() const override { return "IsTrading"; }
};

class NpcUpgradeBehaviour : public NpcAttendBehaviour {
public:
    using NpcAttendBehaviour::NpcAttendBehaviour;

protected:
    const char* AnimatorIsAttendingHash() const override { return "IsUpgrading"; }
};

class NpcCraftBehaviour : public NpcAttendBehaviour {
public:
    using NpcAttendBehaviour::NpcAttendBehaviour;

protected:
    const char* AnimatorIsAttendingHash() const override { return "IsCrafting"; }
};

// Turns the crafting pose on when the player arrives and leaves it on.
class NpcSwitchToCraftBehaviour : public NpcAttendBehaviour {
public:
    using NpcAttendBehaviour::NpcAttendBehaviour;

protected:
    const char* AnimatorIsAttendingHash() const override { return "IsCrafting"; }
    bool ShouldStopAttending() const override { return false; }
};

// Turns the crafting pose off when the player arrives and leaves it off.
class NpcSwitchFromCraftBehaviour : public NpcAttendBehaviour {
public:
    using NpcAttendBehaviour::NpcAttendBehaviour;

protected:
    const char* AnimatorIsAttendingHash() const override { return "IsCrafting"; }
    bool ShouldEnable() const override { return false; }
    bool ShouldStopAttending() const override { return false; }
};

}  // namespace Tundralis::Gameplay
