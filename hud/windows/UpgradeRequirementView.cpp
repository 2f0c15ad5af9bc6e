/*
 * Binds one requirement's view model to a label, an icon and a button. Init hands the view model
 * to the observer and subscribes to its count and has-enough properties, so later changes repaint
 * the label without another call; the icon is set just once. The button's handler is tied to
 * OnEnable and OnDisable, apart from Init, so a tap may come while no view model is set.
 */
#include "hud/windows/UpgradeRequirementView.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

using namespace ViewBindings;

void UpgradeRequirementView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_countLabel", _countLabel);
    fields.Reference("_itemIcon", _itemIcon);
    _enoughColor = fields.ColorValue("_enoughColor", _enoughColor);
    _notEnoughColor = fields.ColorValue("_notEnoughColor", _notEnoughColor);
    fields.Reference("_findButton", _findButton);
}

void UpgradeRequirementView::SetParts(const Parts& parts) {
    _countLabel = parts.countLabel;
    _itemIcon = parts.itemIcon;
    _findButton = parts.findButton;
    _enoughColor = parts.enoughColor;
    _notEnoughColor = parts.notEnoughColor;
}

void UpgradeRequirementView::Init(std::shared_ptr<IUpgradeRequirementViewModel> viewModel,
                                  Brask::Reactive::IReactivePropertyObserver& observer) {
    // Registered with the observer: the binding disposes it.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // The parameter has been moved from, so the member is what counts from here on. Without a view
    // model the row keeps its authored look.
    if (_viewModel == nullptr) return;
    observer.Subscribe(_viewModel->Count(), this, [this](const std::string& count) { SetText(_countLabel.Get(), count); });
    observer.Subscribe(_viewModel->HasEnough(), this, [this](const bool& enough) { SetLabelColor(enough); });
    SetSprite(_itemIcon.Get(), _viewModel->Icon());
}

void UpgradeRequirementView::SetLabelColor(bool hasEnough) {
    if (Engine::Text* label = _countLabel.Get()) label->SetColor(hasEnough ? _enoughColor : _notEnoughColor);
}

void UpgradeRequirementView::OnFindButtonClick() {
    // Asks for the current value at the tap, so a tap after the item has become sufficient does
    // nothing.
    if (_viewModel != nullptr && !_viewModel->HasEnough()->Value()) _viewModel->HandleFindButtonClick();
}

void UpgradeRequirementView::OnEnable() { Listen(_findButton, this, &UpgradeRequirementView::OnFindButtonClick, true); }

void UpgradeRequirementView::OnDisable() { Listen(_findButton, this, &UpgradeRequirementView::OnFindButtonClick, false); }

}  // namespace Tundralis::UI
