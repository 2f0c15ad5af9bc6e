/*
 * Binds an increase view model to the progress bar and plays the floating points label when the
 * bar starts to fill. Init has to come before AnimateIncrease, which returns at once without a
 * view model. The view model drives the timing: the window reacts in the start callback and hands
 * the end callback through unchanged.
 */
#include "companion/windows/FriendshipIncreaseWindow.h"

#include <utility>

#include "companion/windows/CompanionFriendshipIncreaseViewModel.h"
#include "companion/windows/FriendshipAmountText.h"
#include "hud/anim/FloatWithFadeAnimation.h"
#include "platform/core/FieldReader.h"
#include "upgrades/windows/ProgressBarViewAnimated.h"

namespace Tundralis {

void FriendshipIncreaseWindow::ReadFields(Engine::FieldReader& fields) {
    WorldWindow::ReadFields(fields);
    fields.Reference("_pointsLabel", _pointsLabel);
    fields.Reference("_pointsAnimation", _pointsAnimation);
    fields.Reference("_progressBarView", _progressBarView);
}

void FriendshipIncreaseWindow::SetParts(Engine::Text* pointsLabel, UI::FloatWithFadeAnimation* pointsAnimation,
                                        ProgressBarViewAnimated* progressBar) {
    _pointsLabel = pointsLabel;
    _pointsAnimation = pointsAnimation;
    _progressBarView = progressBar;
}

void FriendshipIncreaseWindow::Init(std::shared_ptr<ICompanionFriendshipIncreaseViewModel> viewModel) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // Tests the field just registered, so a null view model leaves the bar unbound.
    if (_viewModel == nullptr) return;
    // The bar lives in the view model: sharing its ownership keeps it alive as long as the binding.
    std::shared_ptr<IPogressBarAnimatedViewModel> bar(_viewModel, &_viewModel->ProgressBar());
    if (ProgressBarViewAnimated* view = _progressBarView.Get()) view->Init(std::move(bar), *this);
}

void FriendshipIncreaseWindow::AnimateIncrease(int pointsToAdd, std::function<void()> started,
                                               std::function<void()> ended) {
    if (_viewModel == nullptr) return;
    // The start callback may run later, so it holds a reference it can test instead of a bare
    // pointer to the window.
    Engine::Ref<FriendshipIncreaseWindow> self(this);
    _viewModel->IncreasePoints(
        pointsToAdd,
        [self, pointsToAdd, started = std::move(started)] {
            if (FriendshipIncreaseWindow* window = self.Get()) {
                if (Engine::Text* label = window->_pointsLabel.Get()) label->SetText(FriendshipAmountText::Points(pointsToAdd));
                if (UI::FloatWithFadeAnimation* flight = window->_pointsAnimation.Get()) flight->Fly();
            }
            // Stands outside the window check, so the caller still hears of the start when the
            // window is gone.
            if (started) started();
        },
        std::move(ended));
}

}  // namespace Tundralis
