/*
 * Joins the huntress window to its view model and passes each part on to the view that shows it.
 * `Init` subscribes to three properties, each carrying a section's view model, and initialises the
 * matching child view whenever one arrives. The window itself is the observer handed to the
 * children, so their subscriptions are made through it too. The close button only forwards its
 * click to the view model.
 */
#include "scavenges/huntress/HuntressScavengeWindow.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "scavenges/huntress/HuntressIdleLootWindowItemView.h"
#include "scavenges/huntress/HuntressIdleLootWindowItemViewModel.h"
#include "scavenges/huntress/HuntressScavengeWindowInProgressView.h"
#include "scavenges/huntress/HuntressScavengeWindowInProgressViewModel.h"
#include "scavenges/huntress/HuntressScavengeWindowRequirementsView.h"
#include "scavenges/huntress/HuntressScavengeWindowRequirementsViewModel.h"
#include "ui_framework/widgets/UIButton.h"

namespace Tundralis {

void HuntressScavengeWindow::ReadFields(Engine::FieldReader& fields) {
    // The base reads its own fields first; without this call they would stay unset.
    Window::ReadFields(fields);
    fields.Reference("_scavengeItemView", _scavengeItemView);
    fields.Reference("_requirementsView", _requirementsView);
    fields.Reference("_inProgressView", _inProgressView);
    fields.Reference("_closeButton", _closeButton);
}

void HuntressScavengeWindow::Init(std::shared_ptr<IHuntressScavengeWindowViewModel> viewModel) {
    // The argument is moved from here on, so everything below goes through `_viewModel`.
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    using Entry = std::shared_ptr<HuntressIdleLootWindowItemViewModel>;
    using Requirements = std::shared_ptr<HuntressScavengeWindowRequirementsViewModel>;
    using InProgress = std::shared_ptr<HuntressScavengeWindowInProgressViewModel>;
    Subscribe(&_viewModel->LootGeneratorViewModel(), this, [this](const Entry& entry) {
        // An empty property or an unassigned view is skipped, and the entry view then keeps what
        // it had.
        if (HuntressIdleLootWindowItemView* view = _scavengeItemView.Get(); view != nullptr && entry != nullptr)
            view->Init(entry, *this);
    });
    Subscribe(&_viewModel->RequirementsViewModel(), this, [this](const Requirements& section) {
        HuntressScavengeWindowRequirementsView* view = _requirementsView.Get();
        if (view == nullptr || section == nullptr) return;
        view->Init(section, *this);
        // Every section view model has its own `IsVisible`, so this subscription is made anew for
        // each one that arrives. The view is its owner here, not the window.
        Subscribe(&section->IsVisible(), view, [view](const bool& visible) { view->GetGameObject()->SetActive(visible); });
    });
    Subscribe(&_viewModel->InProgressViewModel(), this, [this](const InProgress& section) {
        HuntressScavengeWindowInProgressView* view = _inProgressView.Get();
        if (view == nullptr || section == nullptr) return;
        view->Init(section, *this);
        Subscribe(&section->IsVisible(), view, [view](const bool& visible) { view->GetGameObject()->SetActive(visible); });
    });
}

void HuntressScavengeWindow::HandleCloseButtonClick() {
    // The button listens from `OnEnable`, which does not wait for `Init`, so a click may find no
    // view model.
    if (_viewModel != nullptr) _viewModel->OnClosebutton();
}

void HuntressScavengeWindow::OnEnable() {
    Window::OnEnable();
    ViewBindings::Listen(_closeButton, this, &HuntressScavengeWindow::HandleCloseButtonClick, true);
}

void HuntressScavengeWindow::OnDisable() {
    // Undoes the listening of `OnEnable` with the same button and method, before the base
    // disables, in reverse of the order used there.
    ViewBindings::Listen(_closeButton, this, &HuntressScavengeWindow::HandleCloseButtonClick, false);
    Window::OnDisable();
}

}  // namespace Tundralis
