/*
 * Adds an action to a button's click event and keeps both, so that the same action can later be
 * removed from the same button. The listening flag tells whether there is anything to remove, and
 * Stop, Listen and the moves keep it in step.
 */
#include "ui_framework/widgets/ButtonClickListening.h"

#include <utility>

namespace Brask::UICore {

ButtonClickListening::ButtonClickListening(ButtonClickListening&& other) noexcept
    : _button(std::move(other._button)),
      _action(std::move(other._action)),
      _listening(std::exchange(other._listening, false)) {}

ButtonClickListening& ButtonClickListening::operator=(ButtonClickListening&& other) noexcept {
    if (this == &other) return *this;
    // Removes the listener held so far, before its button and action are overwritten.
    Stop();
    _button = std::move(other._button);
    _action = std::move(other._action);
    _listening = std::exchange(other._listening, false);
    return *this;
}

void ButtonClickListening::Listen(UIButton* button, UIButtonEvent::Action action) {
    if (_listening && button != nullptr && _button.Get() == button && _action == action) return;
    Stop();
    if (button == nullptr) return;
    _button = button;
    _action = std::move(action);
    button->onClick().AddListener(_action);
    _listening = true;
}

void ButtonClickListening::Stop() {
    // Clearing the flag first makes a second Stop return at once.
    if (!std::exchange(_listening, false)) return;
    if (UIButton* button = _button.Get()) button->onClick().RemoveListener(_action);
    _button.Reset();
    _action = UIButtonEvent::Action();
}

}  // namespace Brask::UICore
