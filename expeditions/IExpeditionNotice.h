#pragma once

#include <string>

namespace Brask::UICore {
class UIOwner;
}

namespace Tundralis::Gameplay::Expeditions {

// The expedition's notification window over a world object (the expedition
// windows' side implements it).
class IExpeditionNotice {
public:
    virtual ~IExpeditionNotice() = default;
    virtual void ShowNotice(Brask::UICore::UIOwner& owner, const std::string& title, const std::string& description) = 0;
    virtual void HideNotice(Brask::UICore::UIOwner& owner) = 0;
};

}  // namespace Tundralis::Gameplay::Expeditions
