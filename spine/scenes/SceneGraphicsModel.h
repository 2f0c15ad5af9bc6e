#pragma once

#include "platform/render/GlobalKeyword.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {

class ScenesModel;
class SettingsModel;

// Applies the current scene's global colour tint: the keyword
// "_USE_GLOBAL_TINT" is on with a tint (and "_GLOBAL_TINT" takes its colour)
// and off without one. Created by a gameplay state once its scene is active.
class SceneGraphicsModel : public ModelBase {
public:
    SceneGraphicsModel(SettingsModel& settings, ScenesModel& scenes);

    // The global colour property and keyword, named once for the process.
    static int GlobalTint();
    static const Engine::GlobalKeyword& UseGlobalTintKeyword();

private:
    void ApplyTint(SettingsModel& settings, ScenesModel& scenes);
};

}  // namespace Tundralis
