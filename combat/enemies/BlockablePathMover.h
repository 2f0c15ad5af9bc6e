#pragma once

#include "combat/enemies/BlockableMoverBase.h"

namespace Tundralis::Gameplay::Enemies {

// The holdable layer over the object's simple path mover: holding clears its
// can-move flag, letting go sets it; nothing else.
class BlockablePathMover : public BlockableMoverBase {
public:
    ENGINE_CLASS(BlockablePathMover, BlockableMoverBase)

    void AllowUpdate() override;
    void BlockUpdate() override;
    void OverrideBlocking(bool) override {}

protected:
    void OnDisable() override;
};

}  // namespace Tundralis::Gameplay::Enemies
