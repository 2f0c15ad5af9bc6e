#pragma once

namespace Tundralis::Gameplay {

// The contract of every object the avatar interacts with by walking into its trigger.
class IInteractable {
public:
    virtual ~IInteractable() = default;
    virtual bool IsInteractable() const = 0;
    // Whether the object started an interaction of its own.
    virtual bool TryStartInteract() { return true; }
    virtual void EndInteract() {}
};

}  // namespace Tundralis::Gameplay
