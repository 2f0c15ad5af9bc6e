#pragma once

namespace Tundralis::Gameplay {

// A marker beside a destructible that only the expedition vehicle may break
// by driving through it (the expeditions' DrivingDestructible implements it).
class IDrivingExclusive {
public:
    virtual ~IDrivingExclusive() = default;
    virtual bool IsExclusiveToDrive() const = 0;
};

}  // namespace Tundralis::Gameplay
