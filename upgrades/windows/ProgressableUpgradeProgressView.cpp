/*
 * Binds the running section's bar and time label to a progress view model through the observer,
 * after setting the icon once.
 */
#include "upgrades/windows/ProgressableUpgradeProgressView.h"

#include <string>
#include <utility>

#include "crafting/views/ViewBindings.h"
#include "platform/core/FieldReader.h"

namespace Tundralis {

void ProgressableUpgradeProgressView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_icon", _icon);
    fields.Reference("_progressBar", _progressBar);
    fields.Reference("_timeLeftLabel", _timeLeftLabel);
}

void ProgressableUpgradeProgressView::Init(std::shared_ptr<IProgresableUpgradeProgressViewModel> viewModel,
                                           Brask::Reactive::IReactivePropertyObserver& observer) {
    // A null view model leaves the earlier binding and icon as they are.
    if (viewModel == nullptr) return;
    // The icon is not followed later, and it must be read before the pointer is moved away below.
    ViewBindings::SetSprite(_icon.Get(), viewModel->Icon());
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // From here on only the member may be used, as the parameter has been moved from.
    if (_viewModel == nullptr) return;
    observer.Subscribe(_viewModel->Progress(), this,
                       [this](const float& done) { ViewBindings::SetFill(_progressBar.Get(), done); });
    observer.Subscribe(_viewModel->TimeLeft(), this,
                       [this](const std::string& left) { ViewBindings::SetText(_timeLeftLabel.Get(), left); });
}

}  // namespace Tundralis
