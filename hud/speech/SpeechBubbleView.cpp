/*
 * Fills a pooled balloon from one SpeechBubbleSettings and pops it open. Awake reserves the
 * label's storage, Init applies the text, the offset and whichever looks the settings override,
 * and OnEnable replays one kept scale tween from zero. The image and label references are
 * optional: each is tested before use, so a template may lack some of them.
 */
#include "hud/speech/SpeechBubbleView.h"

#include "hud/speech/SpeechBubbleSettings.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tundralis::UI {

void SpeechBubbleView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_icon", _icon);
    fields.Reference("_background", _background);
    fields.Reference("_arrow", _arrow);
    fields.Reference("_decoration", _decoration);
    fields.Reference("_label", _label);
    fields.References("_backgroundColorableElements", _backgroundColorableElements);
}

void SpeechBubbleView::Awake() {
    WorldSpaceUIEntity::Awake();
    // Pooled views wake when the pool is stocked: the first text shown in play then allocates nothing.
    if (Engine::Text* label = _label.Get()) label->ReserveText(LabelCapacity);
}

void SpeechBubbleView::Init(const SpeechBubbleSettings& settings) {
    // A sprite left empty keeps the template's look.
    if (settings.OverrideIcon && !settings.Icon.empty()) {
        if (Engine::Image* icon = _icon.Get()) {
            icon->SetSprite(settings.Icon);
            icon->GetGameObject()->SetActive(true);
        }
    }
    if (Engine::Text* label = _label.Get()) label->SetText(settings.Text);
    if (Engine::RectTransform* rect = RectTransform())
        rect->SetAnchoredPosition(rect->GetAnchoredPosition() + settings.LocalOffset);
    // Tinting comes before the background override because an empty Background turns the same
    // elements transparent, and that has to win over the tint.
    if (settings.OverrideBackgroundColor) SetBgColor(settings.BackgroundColor);
    if (settings.OverrideBackground) {
        if (Engine::Image* background = _background.Get(); background != nullptr && !settings.Background.empty())
            background->SetSprite(settings.Background);
        // With OverrideBackground set and no Background named, the listed elements become fully
        // transparent; the _background image itself changes here just when it is in that list.
        if (settings.Background.empty())
            for (const auto& element : _backgroundColorableElements)
                if (Engine::Image* image = element.Get()) image->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
        // For the arrow and the decoration an empty name hides the object, whereas an empty icon
        // or background name merely leaves the sprite unassigned.
        if (Engine::Image* arrow = _arrow.Get()) {
            if (!settings.Arrow.empty()) arrow->SetSprite(settings.Arrow);
            arrow->GetGameObject()->SetActive(!settings.Arrow.empty());
        }
        if (Engine::Image* decoration = _decoration.Get()) {
            if (!settings.Decoration.empty()) decoration->SetSprite(settings.Decoration);
            decoration->GetGameObject()->SetActive(!settings.Decoration.empty());
        }
    }
}

void SpeechBubbleView::SetBgColor(const Engine::Color& color) {
    for (const auto& element : _backgroundColorableElements)
        if (Engine::Image* image = element.Get()) image->SetColor(color);
    if (Engine::Image* background = _background.Get()) background->SetColor(color);
}

void SpeechBubbleView::OnEnable() {
    // From nothing each time, also when the animation has not stepped since it was made.
    Engine::Transform* transform = GetTransform();
    transform->SetLocalScale(glm::vec3(0.0f));
    if (_hasOpenAnimation && _openAnimation.IsActive()) {
        _openAnimation.Restart();
        return;
    }
    // Made once and kept after it completes, so every later opening replays it.
    _openAnimation =
        Engine::TransformTweens::Scale(*transform, 1.0f, OpenSeconds).SetEase(Engine::Ease::OutBack).SetAutoKill(false);
    // Tells later enables that _openAnimation holds a real tween and not the empty handle it
    // starts as.
    _hasOpenAnimation = true;
}

void SpeechBubbleView::OnDestroy() {
    WorldSpaceUIEntity::OnDestroy();
    // With auto-kill off the tween outlives its own completion, so it has to be ended here, before
    // the transform it scales is gone.
    _openAnimation.Kill();
}

}  // namespace Tundralis::UI
