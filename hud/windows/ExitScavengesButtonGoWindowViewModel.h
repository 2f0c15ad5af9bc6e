#pragma once

#include <string>

#include "hud/windows/ISimpleButtonGoWindowViewModel.h"

namespace Tundralis {
class IScavengeLeaveSummary;
}

namespace Tundralis::UI {

// The "LEAVE AREA" prompt at a scavenge exit: its button opens the leave
// summary and then tells its listeners (the prompt hides on it).
class ExitScavengesButtonGoWindowViewModel final : public ISimpleButtonGoWindowViewModel {
public:
    static constexpr const char* LeaveAreaText = "LEAVE AREA";

    // Without a leave summary the click is logged and only tells its listeners.
    explicit ExitScavengesButtonGoWindowViewModel(IScavengeLeaveSummary* leaveSummary) : _leaveSummary(leaveSummary) {}

    Engine::Event<>& ButtonClicked() override { return _buttonClicked; }
    bool IsImageVisible() const override { return false; }
    const std::string& ImageSprite() const override { return _imageSprite; }
    const std::string& ButtonText() const override { return _buttonText; }
    void HandlButtonClick() override;
    // Drops every listener.
    void Dispose() override { _buttonClicked.Clear(); }

private:
    IScavengeLeaveSummary* _leaveSummary;
    Engine::Event<> _buttonClicked;
    std::string _imageSprite;
    std::string _buttonText = LeaveAreaText;
};

}  // namespace Tundralis::UI
