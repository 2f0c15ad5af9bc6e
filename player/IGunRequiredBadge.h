#pragma once

namespace Tundralis::UI {

class IWorldSpaceUIOwner;

// The "gun required" badge over a path blockage (WorldSpaceUIModel implements
// it): shown with an endless lifetime as the owner's unique view.
class IGunRequiredBadge {
public:
    virtual ~IGunRequiredBadge() = default;
    virtual void ShowGunRequired(IWorldSpaceUIOwner& owner) = 0;
    virtual bool HasGunRequired(IWorldSpaceUIOwner& owner) const = 0;
    // Hidden with its animation, not instantly.
    virtual void HideGunRequired(IWorldSpaceUIOwner& owner) = 0;
};

}  // namespace Tundralis::UI
