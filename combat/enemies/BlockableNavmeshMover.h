#pragma once

#include "combat/enemies/IBlockableUpdate.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Tundralis::Gameplay {
class INavigationMover;
}

namespace Tundralis::Gameplay::Enemies {

// The holdable layer over the object's navigation-mesh mover (enemies and the
// dog): held, it keeps path and destination and stops simulating; let go,
// its simulated pose jumps to the object's and it sets off along the
// object's flat forward. Disabling it disables the mover and resets its
// movement state.
class BlockableNavmeshMover : public Engine::Component, public IBlockableUpdate {
public:
    ENGINE_CLASS(BlockableNavmeshMover, Component)
    static constexpr float Epsilon = 0.00001f;

    bool Enabled() const override;
    void SetEnabledState(bool enabled) override;
    void AllowUpdate() override;
    void BlockUpdate() override;
    bool IsBlocked() const override { return _blocked; }
    void OverrideBlocking(bool v) override;

    // The mover on the same object; null without one.
    INavigationMover* Mover() const;

protected:
    void OnDisable() override;
    void OnEnable() override;

private:
    void ForceResetMovementState();
    bool _blocked = false;
};

}  // namespace Tundralis::Gameplay::Enemies
