#include "ui_framework/transitions/UITransitionNone.h"

#include <utility>

namespace Brask::UICore {

void UITransitionNone::Play(FinishCallback finishCallback) {
    _finishCallback = std::move(finishCallback);
    // A copy: the callback may start another play that replaces the field.
    if (FinishCallback callback = _finishCallback) callback();
}

void UITransitionNone::Interrupt() {
    if (FinishCallback callback = _finishCallback) callback();
}

}  // namespace Brask::UICore
