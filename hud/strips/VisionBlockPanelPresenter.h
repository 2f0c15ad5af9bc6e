#pragma once

#include <memory>

#include "platform/core/Object.h"
#include "player/IVisionBlockPanel.h"

namespace Brask::UICore {
class UIModel;
}

namespace Tundralis::UI {

class VisionBlockPanel;
class VisionBlockPanelViewModel;

// The blocker as the camera and the ladders drive it: Show takes a panel from
// the UI pool onto the overlaying layer with a fresh view model, Hide hands it
// back (its release disposes that view model), SetOpacity sets the shown one.
class VisionBlockPanelPresenter final : public IVisionBlockPanel {
public:
    explicit VisionBlockPanelPresenter(Brask::UICore::UIModel* uiModel);
    ~VisionBlockPanelPresenter() override;

    void Show() override;
    void Hide() override;
    void SetOpacity(float opacity) override;

    // Null while hidden.
    VisionBlockPanel* Panel() const;
    VisionBlockPanelViewModel* ViewModel() const { return _viewModel.get(); }

private:
    Engine::Ref<Brask::UICore::UIModel> _uiModel;
    Engine::Ref<VisionBlockPanel> _panel;
    std::shared_ptr<VisionBlockPanelViewModel> _viewModel;
};

}  // namespace Tundralis::UI
