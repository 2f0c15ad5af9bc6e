#pragma once

namespace Tundralis {

// Whether the sniper mode of the gameplay state is active.
class ISniperModeState {
public:
    virtual ~ISniperModeState() = default;

    virtual bool IsSniperModeActive() const = 0;
};

}  // namespace Tundralis
