/*
 * Puts the account-switch question to the player and passes the answer to one of two callbacks.
 * Init supplies the callbacks, OnEnable starts listening to the buttons and OnDisable stops. A tap
 * locks both buttons before its callback runs, and they stay locked until the window is enabled
 * again.
 */
#include "backend/cloud_ui/CloudSaveSignInConflictWindow.h"

#include <utility>

#include "platform/core/FieldReader.h"

namespace Tundralis::CloudSave {

using Brask::UICore::UIButton;
using Brask::UICore::UIButtonEvent;

void CloudSaveSignInConflictWindow::ReadFields(Engine::FieldReader& fields) {
    Window::ReadFields(fields);
    fields.Reference("_confirmButton", _confirmButton);
    fields.Reference("_declineButton", _declineButton);
}

// Replaces both callbacks; an empty one is skipped when its button is tapped.
void CloudSaveSignInConflictWindow::Init(std::function<void()> onSignIn, std::function<void()> onDecline) {
    _onSignIn = std::move(onSignIn);
    _onDecline = std::move(onDecline);
}

void CloudSaveSignInConflictWindow::SetButtons(UIButton* confirm, UIButton* decline) {
    _confirmButton = confirm;
    _declineButton = decline;
}

void CloudSaveSignInConflictWindow::SetButtonsInteractable(bool interactable) {
    if (UIButton* button = _confirmButton.Get()) button->SetInteractable(interactable);
    if (UIButton* button = _declineButton.Get()) button->SetInteractable(interactable);
}

void CloudSaveSignInConflictWindow::OnConfirmClicked() {
    // Locked first, because the callback may hide this window.
    SetButtonsInteractable(false);
    if (_onSignIn) _onSignIn();
}

void CloudSaveSignInConflictWindow::OnDeclineClicked() {
    SetButtonsInteractable(false);
    if (_onDecline) _onDecline();
}

void CloudSaveSignInConflictWindow::OnEnable() {
    Window::OnEnable();
    // Undoes the lock left by an earlier answer when the same window is shown again.
    SetButtonsInteractable(true);
    _confirmClick.Listen(_confirmButton.Get(), {this, &CloudSaveSignInConflictWindow::OnConfirmClicked});
    _declineClick.Listen(_declineButton.Get(), {this, &CloudSaveSignInConflictWindow::OnDeclineClicked});
}

void CloudSaveSignInConflictWindow::OnDisable() {
    _confirmClick.Stop();
    _declineClick.Stop();
    Window::OnDisable();
}

}  // namespace Tundralis::CloudSave
