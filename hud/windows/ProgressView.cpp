/*
 * Feeds a timer's fill and time to whichever pair of controls is current. Init binds the view
 * model and starts on the plain pair; ApplyMilestoneLook then swaps to the milestone pair if the
 * view model asks for it, at once or, for an inactive panel, in OnEnable.
 */
#include "hud/windows/ProgressView.h"

#include <utility>

#include "crafting/IProgressViewModel.h"
#include "crafting/views/ViewBindings.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

using namespace ViewBindings;

void ProgressView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_basicContent", _basicContent);
    fields.Reference("_objectIcon", _objectIcon);
    fields.Reference("_progressImage", _progressImage);
    fields.Reference("_timeLeftLabel", _timeLeftLabel);
    fields.Reference("_tierIcon", _tierIcon);
    fields.Reference("_countLabel", _countLabel);
    fields.Reference("_milestone", _milestone);
    fields.Reference("_milestoneText", _milestoneText);
    fields.Reference("_videoContent", _videoContent);
    fields.Reference("_videoPlayer", _videoPlayer);
    fields.Reference("_progressImageWithMilestone", _progressImageWithMilestone);
    fields.Reference("_timeLeftLabelWithMilestone", _timeLeftLabelWithMilestone);
}

void ProgressView::Init(std::shared_ptr<IProgressViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer) {
    if (viewModel == nullptr) return;
    SetSprite(_objectIcon.Get(), viewModel->ObjectIcon());
    // Goes back to the plain pair first, since an earlier view model may have left the milestone
    // pair current.
    _currentFill = _progressImage.Get();
    _currentTimeLabel = _timeLeftLabel.Get();
    SetFill(_currentFill.Get(), 0.0f);
    SetActive(_basicContent.Get(), true);
    if (Engine::Image* tier = _tierIcon.Get()) {
        tier->GetGameObject()->SetActive(viewModel->ShowTierIcon());
        tier->SetSprite(viewModel->TierSprite());
    }
    SetText(_countLabel.Get(), viewModel->CountText());
    // The panel is the view of its bindings: a new timer's progress replaces the last one's.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    // The callbacks look up the current control at each change, so the swap to the milestone pair
    // redirects them without a new subscription.
    observer.Subscribe(_viewModel->Progress(), this, [this](const float& done) { SetFill(_currentFill.Get(), done); });
    observer.Subscribe(_viewModel->TimeLeft(), this,
                       [this](const std::string& left) { SetText(_currentTimeLabel.Get(), left); });
    // An inactive panel gets its look from OnEnable instead.
    if (GetGameObject()->IsActiveInHierarchy()) ApplyMilestoneLook();
}

void ProgressView::OnEnable() {
    if (_viewModel != nullptr) ApplyMilestoneLook();
}

void ProgressView::ApplyMilestoneLook() {
    Engine::GameObject* milestone = _milestone.Get();
    if (milestone == nullptr || _viewModel == nullptr) return;
    UIVideoPlayer* video = _videoPlayer.Get();
    // Only the milestone parts need hiding here, because Init has already made the plain content
    // active.
    if (!_viewModel->MilestoneState()) {
        milestone->SetActive(false);
        if (video != nullptr) video->GetGameObject()->SetActive(false);
        return;
    }
    // Within this statement video is the area's transform; below it is the player again.
    if (Engine::RectTransform* video = _videoContent.Get()) video->SetAnchoredPosition(_viewModel->ContentOffset());
    _currentFill = _progressImageWithMilestone.Get();
    _currentTimeLabel = _timeLeftLabelWithMilestone.Get();
    // The values so far go to the milestone pair at once, not at the next change.
    SetFill(_currentFill.Get(), _viewModel->Progress()->Value());
    SetText(_currentTimeLabel.Get(), _viewModel->TimeLeft()->Value());
    // Undoes the activation in Init, so the two looks are not shown together.
    SetActive(_basicContent.Get(), false);
    milestone->SetActive(true);
    SetText(_milestoneText.Get(), _viewModel->MilestoneName());
    // The player is optional; the rest of the milestone look is complete by now.
    if (video == nullptr) return;
    video->GetGameObject()->SetActive(true);
    // The last argument turns the video off only if both the view model and the player's own check
    // say so.
    video->Init(_viewModel->VideoClip(), _viewModel->VideoFirstFrame(),
                _viewModel->DisableVideo() && UIVideoPlayer::ShouldDisableUiVideo());
}

}  // namespace Tundralis::UI
