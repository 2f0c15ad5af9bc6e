#pragma once

namespace Tundralis::Gameplay {

// One NPC of the navigation window's strip as its item view binds it.
class IExpeditionNpcItemViewModel {
public:
    virtual ~IExpeditionNpcItemViewModel() = default;
    // Shown while it is the target or rescued.
    virtual bool IsEnabled() const = 0;
    virtual bool IsTarget() const = 0;
    virtual bool IsPassed() const = 0;
};

}  // namespace Tundralis::Gameplay
