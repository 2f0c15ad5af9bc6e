#pragma once

namespace Tundralis {

// An object a sniper shot can push straight to its last look.
class IUpgradableForcable {
public:
    virtual ~IUpgradableForcable() = default;
    virtual void ForceMaxUpgrade() = 0;
};

}  // namespace Tundralis
