/*
 * Shows one craft on the strip by binding icon, count, state and progress to widgets. Icon and
 * count are written once in Init, while the running look, the finished look and the bar follow
 * reactive values. Visibility is handed down to the view model, which uses it to decide whether to
 * refresh.
 */
#include "hud/crafters/CrafterGoWindowItemCompactView.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

using namespace ViewBindings;

void CrafterGoWindowItemCompactView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_itemIcon", _itemIcon);
    fields.Reference("_countLabel", _countLabel);
    fields.Reference("_inProgressIcon", _inProgressIcon);
    fields.Reference("_completedIcon", _completedIcon);
    fields.Reference("_progressBarContainer", _progressBarContainer);
    fields.Reference("_progressFill", _progressFill);
    fields.Reference("_countBackground", _countBackground);
}

void CrafterGoWindowItemCompactView::Init(std::shared_ptr<ICrafterGoWindowItemCompactViewModel> viewModel,
                                          Brask::Reactive::IReactivePropertyObserver& observer) {
    // Registration stores the new view model in _viewModel; with null the method stops here and
    // the widgets keep what they showed.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    SetSprite(_itemIcon.Get(), _viewModel->Icon());
    SetText(_countLabel.Get(), _viewModel->CountText());
    // This flag alone sets the background height, 104 while running and 81 otherwise; the finished
    // icon follows its own flag below.
    observer.Subscribe(_viewModel->IsInProgressStateVisible(), this, [this](const bool& running) {
        SetActive(_inProgressIcon.Get(), running);
        SetActive(_progressBarContainer.Get(), running);
        // Only the height changes; the width stays as authored.
        if (Engine::RectTransform* background = _countBackground.Get()) {
            glm::vec2 size = background->GetSizeDelta();
            size.y = running ? InProgressCountBackgroundHeight : CompletedCountBackgroundHeight;
            background->SetSizeDelta(size);
        }
    });
    observer.Subscribe(_viewModel->IsCompleteStateVisible(), this,
                       [this](const bool& complete) { SetActive(_completedIcon.Get(), complete); });
    // Progress is a fraction of the whole craft, so 0.75 fills three quarters of the bar.
    observer.Subscribe(_viewModel->Progress(), this, [this](const float& done) { SetFill(_progressFill.Get(), done); });
}

void CrafterGoWindowItemCompactView::HandleVisibilityChanged(bool visible) {
    // Before Init there is no view model to tell, and the call does nothing.
    if (_viewModel != nullptr) _viewModel->HandleVisibilityChanged(visible);
}

}  // namespace Tundralis::UI
