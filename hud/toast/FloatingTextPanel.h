#pragma once

#include <memory>
#include <string>

#include "hud/toast/TextToastPanel.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::UI {

class IFloatingTextPanelViewModel;

// A toast: a line of text on the floating text's timeline, then hidden by its
// view model. Every toast is a panel of its own, so several can be on screen at once.
class FloatingTextPanel : public TextToastPanel {
public:
    ENGINE_CLASS(FloatingTextPanel, TextToastPanel)

    void Init(std::shared_ptr<IFloatingTextPanelViewModel> viewModel);
    IFloatingTextPanelViewModel* ViewModel() const { return _viewModel.get(); }

protected:
    void OnToastCompleted() override;

private:
    void StartToast(const std::string& text);

    std::shared_ptr<IFloatingTextPanelViewModel> _viewModel;
};

}  // namespace Tundralis::UI
