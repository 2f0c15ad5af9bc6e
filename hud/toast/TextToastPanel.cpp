/*
 * Plays a toast's timeline on a panel, a label and a canvas group, any of which may be absent.
 * PlayToast resets the parts to their starting state and builds one sequence: fade in and grow,
 * rise throughout, fade out at the end. Completion calls OnToastCompleted, while hiding or
 * destroying the panel early stops the sequence without it.
 */
#include "hud/toast/TextToastPanel.h"

#include <glm/glm.hpp>

#include "platform/core/FieldReader.h"
#include "platform/core/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/PropertyTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tundralis::UI {

void TextToastPanel::ReadFields(Engine::FieldReader& fields) {
    UIEntity::ReadFields(fields);
    fields.Reference("_panelRect", _panelRect);
    fields.Reference("_informationText", _informationText);
    fields.Reference("_canvasGroup", _canvasGroup);
}

void TextToastPanel::SetViews(Engine::RectTransform* panelRect, Engine::Text* informationText,
                              Engine::CanvasGroup* canvasGroup) {
    _panelRect = panelRect;
    _informationText = informationText;
    _canvasGroup = canvasGroup;
}

void TextToastPanel::PlayToast(bool unscaled) {
    // An older timeline would go on writing the same alpha, scale and position.
    StopSequence();
    Engine::Text* label = _informationText.Get();
    Engine::RectTransform* panel = _panelRect.Get();
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (panel != nullptr) {
        // Pivot and position are reset because the previous run left the panel raised.
        panel->SetPivot(glm::vec2(0.5f));
        panel->SetAnchoredPosition(glm::vec2(0.0f));
    }
    if (label != nullptr) label->GetTransform()->SetLocalScale(glm::vec3(0.0f));
    if (group != nullptr) group->SetAlpha(0.0f);

    _sequence = Engine::Tweens::NewSequence();
    if (group != nullptr) _sequence.Insert(0.0f, Engine::PropertyTweens::Alpha(*group, 1.0f, FadeDuration));
    if (label != nullptr)
        _sequence.Insert(0.0f, Engine::TransformTweens::Scale(*label->GetTransform(), 1.0f, FadeDuration));
    if (panel != nullptr) _sequence.Insert(0.0f, Engine::PropertyTweens::AnchoredPositionY(*panel, RiseY, Duration));
    // Timed to finish with the toast: if Duration were 2 and FadeDuration 0.25, it would start at
    // 1.75.
    if (group != nullptr)
        _sequence.Insert(Duration - FadeDuration, Engine::PropertyTweens::Alpha(*group, 0.0f, FadeDuration));
    // The timeline is the toast's length even when the template lacks a part.
    _sequence.InsertCallback(Duration, [] {});
    _sequence.SetEase(Engine::Ease::OutSine);
    _sequence.SetUnscaled(unscaled);
    _sequence.OnComplete([this] {
        // OnToastCompleted may hide the panel, which leads to OnHidingStarted; the flag keeps that
        // from killing the sequence whose callback is still running.
        _completing = true;
        OnToastCompleted();
        _completing = false;
    });
}

void TextToastPanel::StopSequence() {
    if (_sequence.IsActive()) _sequence.Kill();
    _sequence = Engine::Sequence();
}

void TextToastPanel::OnHidingStarted() {
    // Hidden by someone else (a scene switch): the animation ends with it.
    if (!_completing) StopSequence();
}

void TextToastPanel::OnDestroy() {
    // Stopped before the base class tears down, since the completion callback captures this.
    StopSequence();
    UIEntity::OnDestroy();
}

}  // namespace Tundralis::UI
