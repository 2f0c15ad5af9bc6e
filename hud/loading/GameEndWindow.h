#pragma once

#include "platform/core/ClassBase.h"
#include "ui_framework/entity/Window.h"

namespace Tundralis::UI {

// Shown when the story has no next scene to load; its content is all authored.
class GameEndWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(GameEndWindow, Window)
};

}  // namespace Tundralis::UI
