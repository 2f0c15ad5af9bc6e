#pragma once

namespace Tundralis::Gameplay {

// An area of the scene that story progress keeps closed; a component on a
// parent of the objects inside it.
class ILockableArea {
public:
    virtual ~ILockableArea() = default;
    virtual bool IsLocked() const = 0;
};

}  // namespace Tundralis::Gameplay
