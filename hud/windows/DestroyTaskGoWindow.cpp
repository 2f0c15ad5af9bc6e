/*
 * Shows a world window with two alternating looks: a bobbing arrow, or a badge with the required
 * tool level when the tool is too weak. Init builds both arrow loops and binds the view model,
 * whose flag then drives ToggleRequiredToolLevel; OnDisable ends the loops.
 */
#include "hud/windows/DestroyTaskGoWindow.h"

#include <utility>

#include "hud/anim/AnimationFields.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"

namespace Tundralis::UI {

namespace {

// A stopped loop puts the arrow back where it started, so a reused window
// bobs around the authored place.
Engine::Tween Bob(Engine::RectTransform& rect, float by, float duration) {
    // The present height is one end of the loop: from 10 with `by` at 4 it runs between 10 and 14.
    const float y = rect.GetAnchoredPosition().y;
    return LoopAnchoredY(rect, y, y + by, duration, Engine::Ease::InOutSine);
}

}  // namespace

void DestroyTaskGoWindow::ReadFields(Engine::FieldReader& fields) {
    WorldWindow::ReadFields(fields);
    fields.Reference("_arrowRect", _arrowRect);
    fields.Reference("_lowLevelRect", _lowLevelRect);
    fields.Reference("_lowLevelText", _lowLevelText);
    fields.Reference("_toolImage", _toolImage);
    fields.Reference("_miniArrowRect", _miniArrowRect);
}

void DestroyTaskGoWindow::SetParts(const Parts& parts) {
    _arrowRect = parts.arrow;
    _lowLevelRect = parts.lowLevel;
    _lowLevelText = parts.lowLevelText;
    _toolImage = parts.toolImage;
    _miniArrowRect = parts.miniArrow;
}

void DestroyTaskGoWindow::Init(std::shared_ptr<IDestroyTaskGoWindowViewModel> viewModel) {
    // New loops from where the arrows stand now; the old ones stop there first.
    _arrowYoyoTween.Kill();
    // Both loops must be stopped before Bob reads the heights, or a position caught in mid-swing
    // would become the new base.
    _miniArrowYoyoTween.Kill();
    if (Engine::RectTransform* arrow = _arrowRect.Get()) _arrowYoyoTween = Bob(*arrow, ArrowRise, ArrowDuration);
    if (Engine::RectTransform* mini = _miniArrowRect.Get())
        _miniArrowYoyoTween = Bob(*mini, MiniArrowDrop, MiniArrowDuration);
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    Subscribe(_viewModel->ToggleRequiredToolLevel(), this, [this](const bool& tooWeak) { ToggleRequiredToolLevel(tooWeak); });
    // The text is set once per Init, while the sprite is read again at each switch to the badge.
    if (Engine::Text* text = _lowLevelText.Get()) text->SetText(_viewModel->RequiredToolLevelText());
    if (Engine::Image* tool = _toolImage.Get()) tool->SetSprite(_viewModel->RequiredToolSprite());
}

void DestroyTaskGoWindow::ToggleRequiredToolLevel(bool toolTooWeak) {
    if (Engine::RectTransform* arrow = _arrowRect.Get()) arrow->GetGameObject()->SetActive(!toolTooWeak);
    if (Engine::RectTransform* badge = _lowLevelRect.Get()) badge->GetGameObject()->SetActive(toolTooWeak);
    if (toolTooWeak) {
        // One loop runs at a time. The other is paused, not killed, so that it can go on at the
        // next switch.
        _arrowYoyoTween.Pause();
        if (Engine::Image* tool = _toolImage.Get(); tool != nullptr && _viewModel != nullptr)
            tool->SetSprite(_viewModel->RequiredToolSprite());
        _miniArrowYoyoTween.Play();
    } else {
        _arrowYoyoTween.Play();
        _miniArrowYoyoTween.Pause();
    }
}

void DestroyTaskGoWindow::OnDisable() {
    // Init is the one place that creates the loops, so after this the arrows need another Init to
    // move again.
    _arrowYoyoTween.Kill();
    _miniArrowYoyoTween.Kill();
    WorldWindow::OnDisable();
}

}  // namespace Tundralis::UI
