#include "hud/buttons/ExpeditionButtonView.h"

#include "framework/reactive/IReactivePropertyObserver.h"
#include "hud/buttons/IExpeditionButtonViewModel.h"
#include "hud/buttons/IHintedButtonViewModel.h"
#include "platform/core/FieldReader.h"
#include "platform/ui/Image.h"

namespace Tundralis::UI {

void ExpeditionButtonView::ReadFields(Engine::FieldReader& fields) {
    HintedButtonView::ReadFields(fields);
    fields.Reference("_background", _background);
    fields.Reference("_icon", _icon);
    _backgroundActive = fields.String("_backgroundActive");
    _backgroundInactive = fields.String("_backgroundInactive");
    _iconActive = fields.String("_iconActive");
    _iconInactive = fields.String("_iconInactive");
}

void ExpeditionButtonView::SetLook(const Look& look) {
    _background = Engine::Ref<Engine::Image>(look.background);
    _icon = Engine::Ref<Engine::Image>(look.icon);
    _backgroundActive = look.backgroundActive;
    _backgroundInactive = look.backgroundInactive;
    _iconActive = look.iconActive;
    _iconInactive = look.iconInactive;
}

void ExpeditionButtonView::Init(std::shared_ptr<IHintedButtonViewModel> viewModel, Brask::UICore::IHintsOwner* hintsOwner,
                                Brask::Reactive::IReactivePropertyObserver& observer) {
    // A second Init drops the bindings of the first.
    if (_observer != nullptr) _observer->Unsubscribe(this);
    _observer = &observer;
    HintedButtonView::Init(viewModel.get(), hintsOwner);
    auto expedition = std::dynamic_pointer_cast<IExpeditionButtonViewModel>(viewModel);
    if (expedition == nullptr) return;
    IExpeditionButtonViewModel* bound = expedition.get();
    observer.RegisterReactiveSource(_viewModel, std::move(expedition), this);
    observer.Subscribe(&bound->IsActive(), this, [this](const bool& active) { SetStateActive(active); });
}

void ExpeditionButtonView::SetStateActive(bool active) {
    if (Engine::Image* background = _background.Get()) background->SetSprite(active ? _backgroundActive : _backgroundInactive);
    if (Engine::Image* icon = _icon.Get()) icon->SetSprite(active ? _iconActive : _iconInactive);
}

}  // namespace Tundralis::UI
