#pragma once

#include "combat/enemies/BlockableMoverBase.h"

namespace Tundralis::Gameplay::Enemies {

// The holdable layer over the object's navigation-mesh mover (enemies and the
// dog): held, it keeps path and destination and stops simulating; let go,
// its simulated pose jumps to the object's and it sets off along the
// object's flat forward. Disabling it disables the mover and resets its
// movement state.
class BlockableNavmeshMover : public BlockableMoverBase {
public:
    ENGINE_CLASS(BlockableNavmeshMover, BlockableMoverBase)
    static constexpr float Epsilon = 0.00001f;

    void AllowUpdate() override;
    void BlockUpdate() override;
    void OverrideBlocking(bool v) override;

protected:
    void OnDisable() override;

private:
    void ForceResetMovementState();
};

}  // namespace Tundralis::Gameplay::Enemies
