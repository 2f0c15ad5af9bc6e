#pragma once

namespace Tundralis::Gameplay::Enemies {

// A mover whose simulation can be held: blocking keeps its path and
// destination, allowing lets it go on from where the object really is.
class IBlockableUpdate {
public:
    virtual ~IBlockableUpdate() = default;
    // The mover component's enabled state.
    virtual bool Enabled() const = 0;
    virtual void SetEnabledState(bool enabled) = 0;
    virtual void AllowUpdate() = 0;
    virtual void BlockUpdate() = 0;
    virtual bool IsBlocked() const = 0;
    // The can-move flag alone; the blocked state stays.
    virtual void OverrideBlocking(bool v) = 0;
};

}  // namespace Tundralis::Gameplay::Enemies
