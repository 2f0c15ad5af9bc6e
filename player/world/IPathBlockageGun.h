#pragma once

namespace Tundralis::UI {
class IWorldSpaceUIOwner;
}

namespace Tundralis::Gameplay {

// A barrier in a story scene that gives way once the story reaches its task
// (PathBlockageGun implements it, on the interactable of its trigger).
class IPathBlockageGun {
public:
    virtual ~IPathBlockageGun() = default;
    // The index, in the scene's task sequence, of the task from which the blockage goes.
    virtual int TaskNumberToDisable() const = 0;
    // The owner of the world-space UI over the blockage; null before it exists.
    virtual UI::IWorldSpaceUIOwner* WorldSpaceUIOwner() const = 0;
    // Frees the path: the blockage's object is switched off.
    virtual void Remove() = 0;
};

}  // namespace Tundralis::Gameplay
