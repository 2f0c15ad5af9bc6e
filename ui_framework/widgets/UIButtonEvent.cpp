/*
 * Keeps listeners in the order they were added and calls them from a copy of the list.
 */
#include "ui_framework/widgets/UIButtonEvent.h"

#include <algorithm>

namespace Brask::UICore {

void UIButtonEvent::AddListener(const Action& action) {
    if (std::find(_actions.begin(), _actions.end(), action) != _actions.end()) return;
    _actions.push_back(action);
}

void UIButtonEvent::RemoveListener(const Action& action) {
    const auto found = std::find(_actions.begin(), _actions.end(), action);
    if (found != _actions.end()) _actions.erase(found);
}

void UIButtonEvent::Invoke() const {
    // A listener removed during the call still runs this time, and one added waits for the next.
    const std::vector<Action> snapshot = _actions;
    for (const Action& action : snapshot) action();
}

}  // namespace Brask::UICore
