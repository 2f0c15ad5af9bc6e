#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "hud/toast/TextToastPanel.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::UI {

class ITrackingTextPanelViewModel;

// The floating score text of the shooting range: an overlaying panel whose
// label sits on the screen point of what it follows, playing the floating
// text's timeline once its text arrives and asking its view model to hide it
// at the end.
class TrackingTextPanel : public TextToastPanel {
public:
    ENGINE_CLASS(TrackingTextPanel, TextToastPanel)

    void Init(std::shared_ptr<ITrackingTextPanelViewModel> viewModel);
    ITrackingTextPanelViewModel* ViewModel() const { return _viewModel.get(); }

protected:
    void OnToastCompleted() override;

private:
    void PlacePanel(const glm::vec3& screenPoint);
    void ShowText(const std::string& text);

    std::shared_ptr<ITrackingTextPanelViewModel> _viewModel;
};

}  // namespace Tundralis::UI
