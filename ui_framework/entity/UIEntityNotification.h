#pragma once

namespace Brask::UICore {

// The lifecycle steps commands and controllers send to an entity.
enum class UIEntityNotification : int {
    Created = 0,
    ShowingStarted = 1,
    ShowingCompleted = 2,
    HidingStarted = 3,
    HidingCompleted = 4,
    Released = 5,
};

}  // namespace Brask::UICore
