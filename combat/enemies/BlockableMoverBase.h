#pragma once

#include "combat/enemies/IBlockableUpdate.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Tundralis::Gameplay {
class INavigationMover;
}

namespace Tundralis::Gameplay::Enemies {

// What both holdable layers share: the mover on the same object, whose
// enabled state follows this component's.
class BlockableMoverBase : public Engine::Component, public IBlockableUpdate {
public:
    ENGINE_CLASS(BlockableMoverBase, Component)

    bool Enabled() const override;
    void SetEnabledState(bool enabled) override { SetEnabled(enabled); }
    bool IsBlocked() const override { return _blocked; }
    // The mover on the same object; null without one.
    INavigationMover* Mover() const;

protected:
    void OnEnable() override;
    bool _blocked = false;

private:
    // Asked each frame: looked up again only once the one found is destroyed
    // or marked for it (as the object's own look-up skips it then).
    mutable Engine::Ref<INavigationMover> _mover;
};

}  // namespace Tundralis::Gameplay::Enemies
