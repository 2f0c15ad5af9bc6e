#include "hud/toast/FloatingTextPanel.h"

#include <utility>

#include "hud/toast/IFloatingTextPanelViewModel.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/PropertyTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Tundralis::UI {

void FloatingTextPanel::ReadFields(Engine::FieldReader& fields) {
    UIEntity::ReadFields(fields);
    fields.Reference("_panelRect", _panelRect);
    fields.Reference("_informationText", _informationText);
    fields.Reference("_canvasGroup", _canvasGroup);
}

void FloatingTextPanel::SetViews(Engine::RectTransform* panelRect, Engine::Text* informationText,
                                 Engine::CanvasGroup* canvasGroup) {
    _panelRect = panelRect;
    _informationText = informationText;
    _canvasGroup = canvasGroup;
}

void FloatingTextPanel::Init(std::shared_ptr<IFloatingTextPanelViewModel> viewModel) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    Subscribe(_viewModel->UpdatedTextInformation(), this, [this](const std::string& text) { StartToast(text); });
}

void FloatingTextPanel::StartToast(const std::string& text) {
    StopSequence();
    Engine::Text* label = _informationText.Get();
    Engine::RectTransform* panel = _panelRect.Get();
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (label != nullptr) {
        label->SetText(text);
        if (auto* labelRect = label->GetGameObject()->GetComponent<Engine::RectTransform>())
            _viewModel->SetTextPosition(*labelRect);
    }

    if (panel != nullptr) {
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
    if (group != nullptr)
        _sequence.Insert(Duration - FadeDuration, Engine::PropertyTweens::Alpha(*group, 0.0f, FadeDuration));
    // The timeline is the toast's length even when the template lacks a part.
    _sequence.InsertCallback(Duration, [] {});
    _sequence.SetEase(Engine::Ease::OutSine);
    _sequence.SetUnscaled(_viewModel->ShouldUseUnscaledTime());
    _sequence.OnComplete([this] {
        _completing = true;
        if (_viewModel != nullptr) _viewModel->CompleteAnimation(*this);
        _completing = false;
    });
}

void FloatingTextPanel::StopSequence() {
    if (_sequence.IsActive()) _sequence.Kill();
    _sequence = Engine::Sequence();
}

void FloatingTextPanel::OnHidingStarted() {
    // Hidden by someone else (a scene switch): the animation ends with it.
    if (!_completing) StopSequence();
}

void FloatingTextPanel::OnDestroy() {
    StopSequence();
    UIEntity::OnDestroy();
}

}  // namespace Tundralis::UI
