#pragma once

#include "platform/core/ClassBase.h"
#include "ui_framework/entity/Window.h"

namespace Tundralis::UI {

// The warning that purchases are not saved in the cloud until the player logs in.
class CloudLoginWarningWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(CloudLoginWarningWindow, Window)
};

}  // namespace Tundralis::UI
