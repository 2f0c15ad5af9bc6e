/*
 * Shows a compact crafter window that switches between two contents: a strip of items while
 * progress is visible, and the interact elements otherwise. Init sets the portrait and labels and
 * subscribes to the visibility flag, which drives ShowProgress. The strip is also told when the
 * window enters or leaves view, and the interact button is listened to only while the window is
 * enabled.
 */
#include "hud/crafters/CrafterCompactGoWindow.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "framework/ComponentExtensions.h"
#include "hud/crafters/CrafterGoWindowItemsCompactView.h"
#include "hud/crafters/ICrafterGoWindowItemsCompactViewModel.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

using namespace ViewBindings;

void CrafterCompactGoWindow::ReadFields(Engine::FieldReader& fields) {
    WorldWindow::ReadFields(fields);
    fields.Reference("_interactButton", _interactButton);
    fields.Reference("_portrait", _portrait);
    fields.Reference("_titleLabel", _titleLabel);
    fields.Reference("_nameLabel", _nameLabel);
    fields.Reference("_interactElements", _interactElements);
    fields.Reference("_itemsCompactView", _itemsCompactView);
}

void CrafterCompactGoWindow::Init(std::shared_ptr<ICrafterCompactGoWindowViewModel> viewModel) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    // The handler reads _viewModel again when it runs, so the subscription is made only after the
    // null check above.
    Subscribe(_viewModel->IsProgressVisible(), this, [this](const bool& visible) { ShowProgress(visible); });
    SetSprite(_portrait.Get(), _viewModel->Image());
    SetText(_titleLabel.Get(), _viewModel->TitleText());
    SetText(_nameLabel.Get(), _viewModel->NameText());
}

void CrafterCompactGoWindow::ShowProgress(bool visible) {
    CrafterGoWindowItemsCompactView* strip = _itemsCompactView.Get();
    if (visible) {
        if (strip != nullptr) {
            // The strip's model is read at the moment progress becomes visible, so a model
            // replaced while the strip was hidden is picked up on the next showing. It is bound
            // before the strip is activated.
            strip->Init(_viewModel->ItemsCompactViewModel()->Value(), *this);
            strip->GetGameObject()->SetActive(true);
        }
        SetActive(_interactElements.Get(), false);
        return;
    }
    // The strip goes at once and the interact elements are animated in over AppearDuration; in the
    // other direction both changes are immediate.
    if (strip != nullptr) strip->GetGameObject()->SetActive(false);
    if (Engine::GameObject* elements = _interactElements.Get())
        Brask::ComponentExtensions::AnimateObjectAppear(true, elements, AppearDuration);
}

void CrafterCompactGoWindow::HandleInteractClick() {
    if (_viewModel != nullptr) _viewModel->HandleInteractButtonClick();
}

void CrafterCompactGoWindow::OnBecomeVisible() {
    WorldWindow::OnBecomeVisible();
    // Passed on whether or not the strip is showing, since ShowProgress does not tell it about the
    // window's visibility.
    if (CrafterGoWindowItemsCompactView* view = _itemsCompactView.Get()) view->HandleVisibilityChanged(true);
}

void CrafterCompactGoWindow::OnBecomeInvisible() {
    WorldWindow::OnBecomeInvisible();
    if (CrafterGoWindowItemsCompactView* view = _itemsCompactView.Get()) view->HandleVisibilityChanged(false);
}

void CrafterCompactGoWindow::OnEnable() {
    WorldWindow::OnEnable();
    Listen(_interactButton, this, &CrafterCompactGoWindow::HandleInteractClick, true);
}

// The button is detached before the base class is disabled, the reverse of OnEnable.
void CrafterCompactGoWindow::OnDisable() {
    Listen(_interactButton, this, &CrafterCompactGoWindow::HandleInteractClick, false);
    WorldWindow::OnDisable();
}

}  // namespace Tundralis::UI
