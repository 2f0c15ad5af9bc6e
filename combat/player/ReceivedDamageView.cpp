/*
 * Shows a damage number that floats up and away. Init sets the text and its style, the show
 * animation fades it in while it rises, and the hide animation carries it on from wherever it is
 * and reports completion. Both animations run their fade and movement side by side and still move
 * the view when there is no canvas group.
 */
#include "combat/player/ReceivedDamageView.h"

#include <cmath>
#include <cstdint>

#include "framework/TextFormat.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Transform.h"
#include "platform/tween/PropertyTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tundralis::Gameplay {

void ReceivedDamageView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_root", _root);
    fields.Reference("_canvasGroup", _canvasGroup);
    fields.Reference("_damageLabel", _damageLabel);
}

void ReceivedDamageView::SetViews(Engine::RectTransform* root, Engine::CanvasGroup* group, Engine::Text* label) {
    _root = root;
    _canvasGroup = group;
    _damageLabel = label;
}

void ReceivedDamageView::Init(float damage, bool isCrit) {
    Engine::Text* label = _damageLabel.Get();
    if (label == nullptr) return;
    // The fraction is dropped, not rounded: 37.9 shows 37.
    label->SetText(Brask::TextFormat::Format("{0}", static_cast<std::int64_t>(std::trunc(damage))));
    // Size and colour are set for both kinds of hit, so a label that last showed a critical one
    // goes back to the normal style.
    label->SetFontSize(static_cast<float>(isCrit ? CritFontSize : DefaultFontSize));
    label->SetColor(isCrit ? CritColor() : DefaultColor());
}

std::optional<Engine::Sequence> ReceivedDamageView::PlayShowAnimation() {
    if (Engine::RectTransform* root = _root.Get()) root->SetAnchoredPosition({0.0f, 0.0f});
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (group != nullptr) group->SetAlpha(0.0f);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    if (group != nullptr) sequence.Join(Engine::PropertyTweens::Alpha(*group, 1.0f, 0.7f));
    // The end point is fixed from the position at this moment, so the view has to be placed before
    // the animation is requested.
    const glm::vec3 at = GetTransform()->GetPosition();
    sequence.Join(Engine::TransformTweens::Move(*GetTransform(), at + glm::vec3(0.0f, 0.65f, 0.0f), 0.7f)
                      .SetEase(Engine::Ease::InOutCubic));
    sequence.SetTarget(this);
    return sequence;
}

std::optional<Engine::Sequence> ReceivedDamageView::PlayHideAnimation(UI::HideCompletion completion) {
    Engine::CanvasGroup* group = _canvasGroup.Get();
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    // Alpha is not set to 1 first, so a hide that cuts into the show does not flash to full
    // opacity.
    if (group != nullptr) sequence.Join(Engine::PropertyTweens::Alpha(*group, 0.0f, 0.5f));
    const glm::vec3 at = GetTransform()->GetPosition();
    // Faster than the show: 0.8 units in 0.5 s against 0.65 in 0.7 s. After a full show the number
    // ends 1.45 above its start.
    sequence.Join(Engine::TransformTweens::Move(*GetTransform(), at + glm::vec3(0.0f, 0.8f, 0.0f), 0.5f)
                      .SetEase(Engine::Ease::InOutCubic));
    // The movement is always part of the sequence, so completion has something to follow even
    // without a group to fade.
    sequence.OnComplete([completion] { completion(); });
    sequence.SetTarget(this);
    return sequence;
}

}  // namespace Tundralis::Gameplay
