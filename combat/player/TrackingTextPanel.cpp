/*
 * Keeps a toast text over a world point. On each frame tick the view model projects the point to
 * the screen and publishes the position, which the panel applies to its label. A text update
 * starts the toast, and the toast's end goes back through the view model, which asks the UI model
 * to hide the panel.
 */
#include "combat/player/TrackingTextPanel.h"

#include <utility>

#include "combat/player/ITrackingTextPanelViewModel.h"
#include "combat/player/TrackingTextPanelViewModel.h"
#include "platform/camera/Camera.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "spine/time/TimeModel.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

// The followed position is copied, so the text tracks a fixed point as the camera moves, not an
// object that moves.
TrackingTextPanelViewModel::TrackingTextPanelViewModel(Brask::UICore::UIModel* uiModel, TimeModel& timeModel,
                                                       std::string text, glm::vec3 followTargetPosition,
                                                       Engine::Camera* followCamera, bool shouldUseUnscaledTime)
    : _uiModel(uiModel),
      _followTargetPosition(followTargetPosition),
      _followCamera(followCamera),
      _shouldUseUnscaledTime(shouldUseUnscaledTime) {
    _frameTick = Engine::Subscription(timeModel.FrameTick, [this](int) { Follow(); });
    _updatedTextInformation.SetValue(std::move(text));
}

void TrackingTextPanelViewModel::Follow() {
    const Engine::Camera* camera = _followCamera.Get();
    if (camera == nullptr) return;
    const glm::vec3 screen = camera->WorldToScreenPoint(_followTargetPosition);
    // Behind the camera the projection flips: the panel stays where it was.
    if (screen.z > 0.0f) _panelPosition.SetValue(screen);
}

void TrackingTextPanelViewModel::CompleteAnimation(Brask::UICore::UIEntity& panel) {
    // If the UI model is already gone, there is nothing left to ask and the call does nothing.
    if (Brask::UICore::UIModel* ui = _uiModel.Get()) ui->HideOverlayingPanel(&panel);
}

void TrackingTextPanel::Init(std::shared_ptr<ITrackingTextPanelViewModel> viewModel) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    // Bound before the text, because the text handler is the one that starts the toast.
    Subscribe(_viewModel->PanelPosition(), this, [this](const glm::vec3& point) { PlacePanel(point); });
    Subscribe(_viewModel->UpdatedTextInformation(), this, [this](const std::string& text) { ShowText(text); });
}

void TrackingTextPanel::PlacePanel(const glm::vec3& screenPoint) {
    // Moves the label's transform, not the panel's, and uses the screen point without converting
    // it.
    if (Engine::Text* label = Label()) label->GetTransform()->SetPosition(screenPoint);
}

void TrackingTextPanel::ShowText(const std::string& text) {
    if (Engine::Text* label = Label()) label->SetText(text);
    // Played even without a label, so the toast can still reach its end and have the panel hidden.
    PlayToast(_viewModel->ShouldUseUnscaledTime());
}

void TrackingTextPanel::OnToastCompleted() {
    if (_viewModel != nullptr) _viewModel->CompleteAnimation(*this);
}

}  // namespace Tundralis::UI
