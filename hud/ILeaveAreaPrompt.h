#pragma once

namespace Brask::UICore {
class UIOwner;
}

namespace Tundralis::UI {

// The "LEAVE AREA" prompt over a scavenge exit (SimpleButtonGoWindow with the
// exit button's view model); its button opens the leave summary and hides it.
class ILeaveAreaPrompt {
public:
    virtual ~ILeaveAreaPrompt() = default;
    virtual void ShowLeaveAreaPrompt(Brask::UICore::UIOwner* owner) = 0;
    virtual void HideLeaveAreaPrompt(Brask::UICore::UIOwner* owner) = 0;
};

}  // namespace Tundralis::UI
