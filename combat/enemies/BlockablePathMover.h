#pragma once

#include "combat/enemies/IBlockableUpdate.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Tundralis::Gameplay {
class INavigationMover;
}

namespace Tundralis::Gameplay::Enemies {

// The holdable layer over the object's simple path mover: holding clears its
// can-move flag, letting go sets it; nothing else.
class BlockablePathMover : public Engine::Component, public IBlockableUpdate {
public:
    ENGINE_CLASS(BlockablePathMover, Component)

    bool Enabled() const override;
    void SetEnabledState(bool enabled) override;
    void AllowUpdate() override;
    void BlockUpdate() override;
    bool IsBlocked() const override { return _blocked; }
    void OverrideBlocking(bool) override {}

    INavigationMover* Mover() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _blocked = false;
};

}  // namespace Tundralis::Gameplay::Enemies
