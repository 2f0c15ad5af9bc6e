/*
 * Fills the radar's widgets from a view model in Init, which leaves a subscription behind so that
 * the clock text follows the timer. Init stores the model before it calls SetProgress, because
 * that method takes the target's offset from the stored pointer and returns early without one. The
 * bar's angle and length and the grid's shift all come from that one offset, so they stay in step.
 */
#include "expeditions/ui/ExpeditionRadarView.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "expeditions/ui/ExpeditionRadarViewModel.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Tundralis::Gameplay {

void ExpeditionRadarView::ReadFields(Engine::FieldReader& fields) {
    _radarScale = fields.Float("_radarScale", _radarScale);
    fields.Reference("_timerText", _timerText);
    fields.Reference("_segmentText", _segmentText);
    fields.Reference("_coordinatesText", _coordinatesText);
    fields.Reference("_campUpLabel", _campUpLabel);
    fields.Reference("_campDownLabel", _campDownLabel);
    fields.Reference("_targetLeftLabel", _targetLeftLabel);
    fields.Reference("_targetRightLabel", _targetRightLabel);
    fields.Reference("_progressDoneImage", _progressDoneImage);
    fields.Reference("_anchorTransform", _anchorTransform);
    fields.Reference("_progressBgTransform", _progressBgTransform);
    fields.Reference("_progressFillerTransform", _progressFillerTransform);
    fields.Reference("_radarGridTransform", _radarGridTransform);
}

void ExpeditionRadarView::Init(IExpeditionRadarViewModel& viewModel, Brask::Reactive::IReactivePropertyRootObserver& observer) {
    // SetProgress reads this plain pointer again on later calls, so the model must still exist
    // then.
    _viewModel = &viewModel;
    // Empty until the first tick.
    observer.SubscribeWithoutImmediateCall<std::string>(&viewModel.Timer(), this, [this](const std::string& time) {
        if (Engine::Text* timer = _timerText.Get()) timer->SetText(time);
    });
    if (Engine::Text* coordinates = _coordinatesText.Get()) coordinates->SetText(viewModel.Coordinates());
    const glm::vec2 target = viewModel.FakeCoordinates();
    // Zero counts as up and right here: a target at (3, -2) shows the camp-down and target-left
    // labels, one at (0, 0) camp-up and target-right.
    if (Engine::GameObject* label = _campUpLabel.Get()) label->SetActive(target.y >= 0.0f);
    if (Engine::GameObject* label = _campDownLabel.Get()) label->SetActive(target.y < 0.0f);
    if (Engine::GameObject* label = _targetRightLabel.Get()) label->SetActive(target.x <= 0.0f);
    if (Engine::GameObject* label = _targetLeftLabel.Get()) label->SetActive(target.x > 0.0f);
    SetProgress(viewModel.Progress());
    if (Engine::Text* segment = _segmentText.Get()) segment->SetText(viewModel.CurrentSegment());
    // The grid moves against the target by half its scaled distance: with a scale of 80, a target
    // at (2, 1) puts the grid at (-80, -40).
    if (Engine::RectTransform* grid = _radarGridTransform.Get()) grid->SetAnchoredPosition(target * (-0.5f * _radarScale));
}

void ExpeditionRadarView::SetProgress(float progress) {
    Engine::RectTransform* background = _progressBgTransform.Get();
    if (_viewModel == nullptr || background == nullptr) return;
    const glm::vec2 target = _viewModel->FakeCoordinates();
    // atan2 keeps the quadrant and copes with x being zero: a target at (0, 2) turns the bar by a
    // quarter turn.
    const float angle = std::atan2(target.y, target.x);
    background->GetTransform()->SetLocalRotation(glm::angleAxis(angle, glm::vec3(0.0f, 0.0f, 1.0f)));
    const float width = glm::length(target) * _radarScale;
    background->SetSizeDelta({width, background->GetSizeDelta().y});
    // The anchor's position is read after the bar has been turned and resized, so an anchor that
    // hangs from the bar has already moved.
    if (Engine::RectTransform* done = _progressDoneImage.Get())
        if (Engine::RectTransform* anchor = _anchorTransform.Get())
            done->GetTransform()->SetPosition(anchor->GetTransform()->GetPosition());
    // The filler starts at a quarter of the bar and grows over the rest: for a width of 160,
    // progress 0 gives 40, 0.5 gives 100 and 1 gives 160. The progress is not clamped.
    if (Engine::RectTransform* filler = _progressFillerTransform.Get())
        filler->SetSizeDelta({(progress * 0.75f + 0.25f) * width, filler->GetSizeDelta().y});
}

}  // namespace Tundralis::Gameplay
