/*
 * Supplies a toast's text and position, and hides its panel through the UI model when the
 * animation ends.
 */
#include "hud/toast/FloatingTextPanelViewModel.h"

#include <utility>

#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace Tundralis::UI {

FloatingTextPanelViewModel::FloatingTextPanelViewModel(Brask::UICore::UIModel& uiModel, std::string text,
                                                       bool useCustomPosition, glm::vec3 textPosition,
                                                       bool useUnscaledTime)
    : _uiModel(&uiModel),
      _useCustomPosition(useCustomPosition),
      _textPosition(textPosition),
      _shouldUseUnscaledTime(useUnscaledTime) {
    // Set during construction, so the text is there before a panel can subscribe.
    _updatedTextInformation.SetValue(std::move(text));
}

void FloatingTextPanelViewModel::CompleteAnimation(Brask::UICore::UIEntity& panel) {
    // With the UI model gone there is nothing to hide through, and the call does nothing.
    if (Brask::UICore::UIModel* ui = _uiModel.Get()) ui->HideOverlayingPanel(&panel);
}

void FloatingTextPanelViewModel::SetTextPosition(Engine::RectTransform& rect) {
    // The custom position is in world space, the other relative to the parent. Writing zero also
    // clears an offset left on a reused label.
    if (_useCustomPosition) rect.GetTransform()->SetPosition(_textPosition);
    else rect.GetTransform()->SetLocalPosition(glm::vec3(0.0f));
}

}  // namespace Tundralis::UI
