/*
 * Fills a craft cell from its view model. Name, count, icon and tier are written once in Init,
 * while the enough flag stays subscribed and recolours the count. The widget references come from
 * ReadFields or SetParts and have to be in place before Init, because those four values are not
 * written again later.
 */
#include "hud/windows/CraftItemView.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

using namespace ViewBindings;

void CraftItemView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_name", _name);
    fields.Reference("_icon", _icon);
    fields.Reference("_tierIcon", _tierIcon);
    fields.Reference("_countLabel", _countLabel);
    _enoughColor = fields.ColorValue("_enoughColor", _enoughColor);
    _notEnoughColor = fields.ColorValue("_notEnoughColor", _notEnoughColor);
}

void CraftItemView::SetParts(const Parts& parts) {
    _name = parts.name;
    _icon = parts.icon;
    _tierIcon = parts.tierIcon;
    _countLabel = parts.countLabel;
    _enoughColor = parts.enoughColor;
    _notEnoughColor = parts.notEnoughColor;
}

void CraftItemView::Init(std::shared_ptr<ICraftItemViewModel> viewModel,
                         Brask::Reactive::IReactivePropertyObserver& observer) {
    // The parameter is moved from here, so everything below reads the view model through the
    // member.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    SetText(_name.Get(), _viewModel->Name());
    SetText(_countLabel.Get(), _viewModel->Count());
    SetSprite(_icon.Get(), _viewModel->Icon());
    SetSprite(_tierIcon.Get(), _viewModel->TierIcon());
    // Going through the virtual SetHasEnough lets a derived cell add its own reaction to the flag.
    observer.Subscribe(_viewModel->HasEnough(), this, [this](const bool& enough) { SetHasEnough(enough); });
}

void CraftItemView::SetHasEnough(bool hasEnough) {
    if (Engine::Text* label = _countLabel.Get()) label->SetColor(hasEnough ? _enoughColor : _notEnoughColor);
}

}  // namespace Tundralis::UI
