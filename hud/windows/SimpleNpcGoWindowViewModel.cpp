/*
 * Holds the prompt's texts and picture and turns a button click into an event for its listeners.
 */
#include "hud/windows/SimpleNpcGoWindowViewModel.h"

#include <utility>

namespace Tundralis::UI {

SimpleNpcGoWindowViewModel::SimpleNpcGoWindowViewModel(std::string npcName, std::string buttonText, std::string image,
                                                       std::function<void()> buttonAction)
    : _npcName(std::move(npcName)), _buttonText(std::move(buttonText)), _imageSprite(std::move(image)) {
    // The id is kept so the action can be unsubscribed later; it stays 0 for an empty action.
    if (buttonAction) _action = _buttonClicked.Subscribe(std::move(buttonAction));
}

void SimpleNpcGoWindowViewModel::HandlButtonClick() {
    if (_buttonClicked.HasListeners()) _buttonClicked.Raise();
}

}  // namespace Tundralis::UI
