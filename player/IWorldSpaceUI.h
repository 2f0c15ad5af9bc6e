#pragma once

#include <memory>

namespace Engine {
class GameObject;
}

namespace Tundralis::UI {

// The registry of world-space UI entities shown over one canvas (WorldSpaceUIOwner).
class IWorldSpaceUIOwner {
public:
    virtual ~IWorldSpaceUIOwner() = default;
};

// What the avatar needs of the world-space UI (WorldSpaceUIModel implements it).
class IWorldSpaceUI {
public:
    virtual ~IWorldSpaceUI() = default;
    // A new owner over the canvas object.
    virtual std::unique_ptr<IWorldSpaceUIOwner> CreateOwner(Engine::GameObject& canvas) = 0;
    // Hides the owner's character health bar at once, if it shows one.
    virtual void HideCharacterHealthBar(IWorldSpaceUIOwner& owner) = 0;
};

}  // namespace Tundralis::UI
