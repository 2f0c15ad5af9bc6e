#pragma once

#include "platform/core/ClassBase.h"
#include "ui_framework/world/WorldWindow.h"

namespace Tundralis::UI {

// Shown over an object so that its other world windows hide while a
// full-screen panel about it is up.
class EmptyWorldWindow : public Brask::UICore::WorldWindow {
public:
    ENGINE_CLASS(EmptyWorldWindow, WorldWindow)
};

}  // namespace Tundralis::UI
