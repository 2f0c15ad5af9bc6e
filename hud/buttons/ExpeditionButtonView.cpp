/*
 * Adds an active and an inactive look to the hinted button. Init binds the view model's state
 * through the observer, and each value ends in SetStateActive, which applies the matching sprites.
 */
#include "hud/buttons/ExpeditionButtonView.h"
#include "platform/ui/Image.h"

#include "framework/reactive/IReactivePropertyObserver.h"
#include "hud/buttons/IExpeditionButtonViewModel.h"
#include "hud/buttons/IHintedButtonViewModel.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void ExpeditionButtonView::ReadFields(Engine::FieldReader& fields) {
    HintedButtonView::ReadFields(fields);
    _look.Read(fields);
}

// Stores the look without drawing it, so it belongs before Init, whose binding applies the first
// state.
void ExpeditionButtonView::SetLook(const Look& look) {
    _look.background = Engine::Ref<Engine::Image>(look.background);
    _look.icon = Engine::Ref<Engine::Image>(look.icon);
    _look.backgroundActive = look.backgroundActive;
    _look.backgroundInactive = look.backgroundInactive;
    _look.iconActive = look.iconActive;
    _look.iconInactive = look.iconInactive;
}

void ExpeditionButtonView::Init(std::shared_ptr<IHintedButtonViewModel> viewModel, Brask::UICore::IHintsOwner* hintsOwner,
                                Brask::Reactive::IReactivePropertyObserver& observer) {
    // A second Init drops the bindings of the first.
    if (_observer != nullptr) _observer->Unsubscribe(this);
    // Kept so that a later Init can unsubscribe from the observer that holds the old bindings,
    // even if it is given another one.
    _observer = &observer;
    HintedButtonView::Init(viewModel.get(), hintsOwner);
    auto expedition = std::dynamic_pointer_cast<IExpeditionButtonViewModel>(viewModel);
    if (expedition == nullptr) return;
    // The raw pointer is taken before expedition is moved from on the next line; afterwards
    // expedition can no longer be relied on to reach the state.
    IExpeditionButtonViewModel* bound = expedition.get();
    observer.RegisterReactiveSource(_viewModel, std::move(expedition), this);
    observer.Subscribe(&bound->IsActive(), this, [this](const bool& active) { SetStateActive(active); });
}

void ExpeditionButtonView::SetStateActive(bool active) { _look.Apply(active); }

}  // namespace Tundralis::UI
