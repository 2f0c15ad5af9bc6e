/*
 * Asks a two-button question and reports the answer first through an event, then through a
 * callback. Init or SetActions stores the callbacks, OnEnable makes the buttons usable and starts
 * listening, and OnDisable stops listening. After an answer both buttons stay off until the window
 * is enabled again.
 */
#include "backend/cloud_ui/CloudSaveConfirmSelectionWindow.h"

#include <utility>

#include "platform/core/FieldReader.h"

namespace Tundralis::CloudSave {

using Brask::UICore::UIButton;
using Brask::UICore::UIButtonEvent;

void CloudSaveConfirmSelectionWindow::ReadFields(Engine::FieldReader& fields) {
    Window::ReadFields(fields);
    fields.Reference("_displayedText", _displayedText);
    fields.Reference("_confirmButton", _confirmButton);
    fields.Reference("_declineButton", _declineButton);
}

void CloudSaveConfirmSelectionWindow::Init(const std::string& displayedText, std::function<void()> onConfirmed,
                                           std::function<void()> onDecline) {
    if (Engine::Text* text = _displayedText.Get()) text->SetText(displayedText);
    SetActions(std::move(onConfirmed), std::move(onDecline));
}

// Replaces both callbacks at once. An empty function is allowed: that answer then raises its event
// and nothing more.
void CloudSaveConfirmSelectionWindow::SetActions(std::function<void()> onConfirmed, std::function<void()> onDecline) {
    _onConfirmed = std::move(onConfirmed);
    _onDeclined = std::move(onDecline);
}

void CloudSaveConfirmSelectionWindow::SetParts(Engine::Text* displayedText, UIButton* confirm, UIButton* decline) {
    _displayedText = displayedText;
    _confirmButton = confirm;
    _declineButton = decline;
}

void CloudSaveConfirmSelectionWindow::SetButtonsInteractable(bool interactable) {
    if (UIButton* button = _confirmButton.Get()) button->SetInteractable(interactable);
    if (UIButton* button = _declineButton.Get()) button->SetInteractable(interactable);
}

void CloudSaveConfirmSelectionWindow::OnConfirmClicked() {
    // The buttons go off before any handler runs, so a handler that turns them on again is not
    // overruled afterwards.
    SetButtonsInteractable(false);
    SelectionConfirmed.Raise();
    // The callback is kept after the call, so a window shown again without SetActions or Init runs
    // the same one.
    if (_onConfirmed) _onConfirmed();
}

// The decline turns the buttons off too: one answer per question.
void CloudSaveConfirmSelectionWindow::OnDeclineClicked() {
    SetButtonsInteractable(false);
    SelectionDeclined.Raise();
    if (_onDeclined) _onDeclined();
}

void CloudSaveConfirmSelectionWindow::OnEnable() {
    Window::OnEnable();
    // The previous answer left both buttons off; without this a reused window could not be
    // answered.
    SetButtonsInteractable(true);
    _confirmClick.Listen(_confirmButton.Get(), {this, &CloudSaveConfirmSelectionWindow::OnConfirmClicked});
    _declineClick.Listen(_declineButton.Get(), {this, &CloudSaveConfirmSelectionWindow::OnDeclineClicked});
}

void CloudSaveConfirmSelectionWindow::OnDisable() {
    // Listening ends before the base class handles the disable, the reverse of the order in
    // OnEnable.
    _confirmClick.Stop();
    _declineClick.Stop();
    Window::OnDisable();
}

}  // namespace Tundralis::CloudSave
