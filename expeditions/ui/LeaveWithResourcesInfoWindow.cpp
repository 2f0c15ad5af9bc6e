/*
 * Shows the view model's title, NPC, theme and items in the window and passes clicks and the
 * window's show and hide moments back to it. ReadFields resolves the widgets, Init fills them
 * once, and OnEnable and OnDisable bracket the time in which clicks are heard. A missing text,
 * image or button is skipped, and events that arrive before Init has supplied a view model are
 * dropped.
 */
#include "expeditions/ui/LeaveWithResourcesInfoWindow.h"

#include <utility>

#include "hud/windows/ItemsList.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"

namespace Tundralis::Gameplay {

void LeaveWithResourcesInfoWindow::ReadFields(Engine::FieldReader& fields) {
    Window::ReadFields(fields);
    fields.Reference("_title", _title);
    fields.Reference("_npcName", _npcName);
    fields.Reference("_npcAvatar", _npcAvatar);
    fields.Reference("_themeImage", _themeImage);
    fields.Reference("_completedGraphic", _completedGraphic);
    fields.Reference("_noItems", _noItems);
    fields.Reference("_leaveButton", _leaveButton);
    fields.Reference("_closeButton", _closeButton);
    // Read through TemplateRef, unlike its neighbours, and passed to DrawItems as the prototype
    // for the list's entries.
    _itemPrototype = fields.TemplateRef("_itemPrototype");
    fields.Reference("_itemsHolder", _itemsHolder);
}

void LeaveWithResourcesInfoWindow::Init(std::shared_ptr<ILeaveWithResourcesInfoWindowViewModel> viewModel) {
    // Takes over the parameter, so the code below reads only the _viewModel member.
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    const auto& items = _viewModel->ItemsViewModels();
    // The empty notice is active exactly when there are no items to draw.
    if (Engine::GameObject* none = _noItems.Get()) none->SetActive(items.empty());
    UI::ItemsList::DrawItems(items, _items, _itemPrototype, _itemsHolder.Get(), this);
    if (Engine::Text* title = _title.Get()) title->SetText(_viewModel->Title());
    if (Engine::Text* name = _npcName.Get()) name->SetText(_viewModel->NpcName());
    if (Engine::Image* avatar = _npcAvatar.Get()) avatar->SetSprite(_viewModel->NPCAvatar());
    if (Engine::Image* theme = _themeImage.Get()) {
        // Switches the whole object that holds the image; the sprite is set even when the object
        // is hidden.
        theme->GetGameObject()->SetActive(_viewModel->UseThemeImage());
        theme->SetSprite(_viewModel->ThemeSprite());
    }
    if (Engine::GameObject* completed = _completedGraphic.Get()) completed->SetActive(_viewModel->ShowCompletedGraphic());
}

void LeaveWithResourcesInfoWindow::OnLeaveClicked() {
    if (_viewModel != nullptr) _viewModel->HandleLeaveButtonClick();
}

void LeaveWithResourcesInfoWindow::OnCloseClicked() {
    if (_viewModel != nullptr) _viewModel->HandleCloseButtonClick();
}

void LeaveWithResourcesInfoWindow::OnShowingCompleted() {
    Window::OnShowingCompleted();
    if (_viewModel != nullptr) _viewModel->HandleShowingCompleted();
}

void LeaveWithResourcesInfoWindow::OnHidingStarted() {
    Window::OnHidingStarted();
    if (_viewModel != nullptr) _viewModel->HandleHidingStarted();
}

void LeaveWithResourcesInfoWindow::OnEnable() {
    Window::OnEnable();
    if (Brask::UICore::UIButton* button = _leaveButton.Get()) {
        // Kept in a member because OnDisable has to hand the same action to RemoveListener.
        _leave = Brask::UICore::UIButtonEvent::Action(this, &LeaveWithResourcesInfoWindow::OnLeaveClicked);
        button->onClick().AddListener(_leave);
    }
    if (Brask::UICore::UIButton* button = _closeButton.Get()) {
        _close = Brask::UICore::UIButtonEvent::Action(this, &LeaveWithResourcesInfoWindow::OnCloseClicked);
        button->onClick().AddListener(_close);
    }
}

// Undoes OnEnable in reverse: the listeners go before the base class is disabled. Without the
// removal, enabling the window again would add a second listener.
void LeaveWithResourcesInfoWindow::OnDisable() {
    if (Brask::UICore::UIButton* button = _leaveButton.Get()) button->onClick().RemoveListener(_leave);
    if (Brask::UICore::UIButton* button = _closeButton.Get()) button->onClick().RemoveListener(_close);
    Window::OnDisable();
}

}  // namespace Tundralis::Gameplay
