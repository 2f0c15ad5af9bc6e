/*
 * Fills the leave summary from its view model and sends clicks and show or hide events back to it.
 * Init copies the texts and sprites once and sets up no subscription to them, so changed values
 * need another Init. Listening for clicks lasts from OnEnable to OnDisable and does not depend on
 * Init, which is why the handlers test for a null view model.
 */
#include "hud/windows/LeaveWithResourcesInfoWindow.h"

#include <utility>

#include "hud/windows/ItemsList.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"

namespace Tundralis::Gameplay {

void LeaveWithResourcesInfoWindow::ReadFields(Engine::FieldReader& fields) {
    Window::ReadFields(fields);
    fields.Reference("_leaveButton", _leaveButton);
    fields.Reference("_leaveButtonBackground", _leaveButtonBackground);
    _completedLeaveButtonGraphic = fields.String("_completedLeaveButtonGraphic", _completedLeaveButtonGraphic);
    _notCompletedLeaveButtonGraphic = fields.String("_notCompletedLeaveButtonGraphic", _notCompletedLeaveButtonGraphic);
    fields.Reference("_closeButton", _closeButton);
    // A plain pointer that this class does not delete; the template has to outlive the draws that
    // use it.
    _itemPrototype = fields.TemplateRef("_itemPrototype");
    fields.Reference("_itemsHolder", _itemsHolder);
    fields.Reference("_noItemsText", _noItemsText);
    fields.Reference("_headerText", _headerText);
    fields.Reference("_completeThemeHolder", _completeThemeHolder);
    fields.Reference("_npcName", _npcName);
    fields.Reference("_npcAvatar", _npcAvatar);
    fields.Reference("_themeImage", _themeImage);
}

void LeaveWithResourcesInfoWindow::Init(std::shared_ptr<ILeaveWithResourcesInfoWindowViewModel> viewModel) {
    // The argument is moved from here, so everything after reads the member.
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    if (Engine::Text* header = _headerText.Get()) header->SetText(_viewModel->Title());
    if (Engine::Text* name = _npcName.Get()) name->SetText(_viewModel->NpcName());
    if (Engine::Image* avatar = _npcAvatar.Get()) {
        avatar->SetSprite(_viewModel->NPCAvatar());
        // An empty avatar name hides the whole portrait object, so no blank picture stays; a later
        // Init with a name shows it again.
        avatar->GetGameObject()->SetActive(!_viewModel->NPCAvatar().empty());
    }
    if (Engine::Image* theme = _themeImage.Get()) theme->SetSprite(_viewModel->ThemeSprite());
    if (Engine::Image* background = _leaveButtonBackground.Get())
        background->SetSprite(_viewModel->ShowCompletedGraphic() ? _completedLeaveButtonGraphic
                                                                 : _notCompletedLeaveButtonGraphic);
    const auto& items = _viewModel->ItemsViewModels();
    // Passing _items lets a second Init reuse the cells of the first.
    UI::ItemsList::DrawItems(items, _items, _itemPrototype, _itemsHolder.Get(), this);
    // Tests the view models, not the views: _items may still hold hidden cells when there is
    // nothing to show.
    if (Engine::GameObject* none = _noItemsText.Get()) none->SetActive(items.empty());
    if (Engine::GameObject* holder = _completeThemeHolder.Get()) holder->SetActive(_viewModel->UseThemeImage());
}

void LeaveWithResourcesInfoWindow::OnLeaveClicked() {
    if (_viewModel != nullptr) _viewModel->HandleLeaveButtonClick();
}

void LeaveWithResourcesInfoWindow::OnCloseClicked() {
    if (_viewModel != nullptr) _viewModel->HandleCloseButtonClick();
}

// Tells the view model only once showing is complete, and this is where the shared base view model
// pauses the game.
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
    _leave.Listen(_leaveButton.Get(), {this, &LeaveWithResourcesInfoWindow::OnLeaveClicked});
    _close.Listen(_closeButton.Get(), {this, &LeaveWithResourcesInfoWindow::OnCloseClicked});
}

// Undoes OnEnable in reverse, ending both listenings before the base is disabled.
void LeaveWithResourcesInfoWindow::OnDisable() {
    _leave.Stop();
    _close.Stop();
    Window::OnDisable();
}

}  // namespace Tundralis::Gameplay
