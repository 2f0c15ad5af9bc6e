#pragma once

#include "platform/core/ClassBase.h"
#include "ui_framework/entity/Window.h"

namespace Tundralis::UI {

// The screen shown while the player's account is being linked.
class CloudSaveSyncWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(CloudSaveSyncWindow, Window)
};

}  // namespace Tundralis::UI
