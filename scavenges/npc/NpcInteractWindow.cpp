/*
 * Shows an NPC's picture with a button and runs a caller's action on click. Init stores picture
 * and action, while the button is listened to only between OnEnable and OnDisable.
 */
#include "scavenges/npc/NpcInteractWindow.h"

#include <utility>

#include "platform/core/FieldReader.h"
#include "platform/ui/Image.h"

namespace Tundralis::Gameplay {

void NpcInteractWindow::ReadFields(Engine::FieldReader& fields) {
    WorldWindow::ReadFields(fields);
    fields.Reference("_buttonStart", _buttonStart);
    fields.Reference("_npcImage", _npcImage);
}

void NpcInteractWindow::Init(std::function<void()> clickEvent, const std::string& npcSprite) {
    _npcSprite = npcSprite;
    if (Engine::Image* image = _npcImage.Get()) image->SetSprite(npcSprite);
    // The action is read at click time, so Init may run before or after the window is enabled;
    // with an empty action a click does nothing.
    _onButtonClick = std::move(clickEvent);
}

void NpcInteractWindow::OnButtonClick() {
    // A copy: the action may hide this window.
    if (std::function<void()> action = _onButtonClick) action();
}

void NpcInteractWindow::OnEnable() {
    WorldWindow::OnEnable();
    _click.Listen(_buttonStart.Get(), {this, &NpcInteractWindow::OnButtonClick});
}

void NpcInteractWindow::OnDisable() {
    _click.Stop();
    WorldWindow::OnDisable();
}

}  // namespace Tundralis::Gameplay
