#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "platform/core/Event.h"

namespace Tundralis::UI {
class IResourcesFlightDestination;
}

namespace Tundralis::Gameplay {

// One requirement line of the navigation window: what is required, whether
// it is met, the add button of resource lines and the search button.
class IExpeditionRequirementItemViewModel : public Brask::IDisposable {
public:
    ~IExpeditionRequirementItemViewModel() override = default;

    // The line's view must redraw.
    Engine::Event<> OnForceRefreshView;
    // The line's view must play its attention animation.
    Engine::Event<> OnAttentionAnimation;

    virtual std::string RequirementName() const = 0;
    virtual std::string RequirementDescription() const = 0;
    virtual std::string RequirementIcon() const = 0;
    virtual bool IsRequirementMet() const = 0;
    virtual bool IsAddable() const { return false; }
    virtual bool CanBeAdded() const { return false; }
    // The player can act on the line now (the green text).
    virtual bool IsUpdatable() const { return false; }
    // True the first time the line is seen for its segment, across sessions.
    virtual bool IsAnimationActive() = 0;
    virtual void HandleActionButtonClick(UI::IResourcesFlightDestination* destination) { (void)destination; }
    virtual void HandleSearchButtonClick() = 0;
    void ShowAttentionAnimation() { OnAttentionAnimation.Raise(); }
};

}  // namespace Tundralis::Gameplay
