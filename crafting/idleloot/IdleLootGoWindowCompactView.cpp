/*
 * Binds the badge to its view model: ReadFields collects the scene parts, then Init hands the view
 * model to the observer and subscribes one handler per property. The icon is set once, as it is a
 * plain string and not a reactive property.
 */
#include "crafting/idleloot/IdleLootGoWindowCompactView.h"

#include "crafting/idleloot/IIdleLootGoWindowCompactViewModel.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace Tundralis {

void IdleLootGoWindowCompactView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_icon", _icon);
    fields.Reference("_progressBar", _progressBar);
    fields.Reference("_progressBarFiller", _progressBarFiller);
    fields.Reference("_inProgressIcon", _inProgressIcon);
    fields.Reference("_completedIcon", _completedIcon);
}

void IdleLootGoWindowCompactView::Init(std::shared_ptr<IIdleLootGoWindowCompactViewModel> viewModel,
                                       Brask::Reactive::IReactivePropertyObserver& observer) {
    // The argument is moved from here, so everything below works through the member.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // With no view model nothing is bound and the template stays as it is.
    if (_viewModel == nullptr) return;
    IIdleLootGoWindowCompactViewModel& badge = *_viewModel;
    // Each handler looks its part up again on every change, so a part that is absent or gone is
    // skipped. A progress of 0.4 fills the bar to 0.4.
    observer.Subscribe(&badge.Progress(), this, [this](const float& progress) {
        if (Engine::Image* bar = _progressBarFiller.Get()) bar->SetFillAmount(progress);
    });
    // The icon and the bar appear and vanish together, so a full group shows neither of them.
    observer.Subscribe(&badge.IsInProgressStateVisible(), this, [this](const bool& visible) {
        if (Engine::GameObject* icon = _inProgressIcon.Get()) icon->SetActive(visible);
        if (Engine::GameObject* bar = _progressBar.Get()) bar->SetActive(visible);
    });
    observer.Subscribe(&badge.IsCompletedStateVisible(), this, [this](const bool& visible) {
        if (Engine::GameObject* icon = _completedIcon.Get()) icon->SetActive(visible);
    });
    // Without an icon of its own the template's picture stays.
    if (Engine::Image* icon = _icon.Get(); icon != nullptr && !badge.Icon().empty()) icon->SetSprite(badge.Icon());
}

}  // namespace Tundralis
