/*
 * Fades the badge's canvas group in over 0.7 seconds and out over 0.5; without a group the show
 * plays nothing and the hide completes at once.
 */
#include "hud/worldspace/GunRequiredView.h"

#include "platform/core/FieldReader.h"
#include "platform/ui/CanvasGroup.h"

namespace Tundralis::UI {

void GunRequiredView::ReadFields(Engine::FieldReader& fields) { fields.Reference("_canvasGroup", _canvasGroup); }

std::optional<Engine::Sequence> GunRequiredView::PlayShowAnimation() { return FadeIn(_canvasGroup.Get(), 0.7f); }

std::optional<Engine::Sequence> GunRequiredView::PlayHideAnimation(HideCompletion completion) {
    return FadeOut(_canvasGroup.Get(), 0.5f, completion);
}

}  // namespace Tundralis::UI
