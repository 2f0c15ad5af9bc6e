/*
 * Sets the global shader state for the current scene's tint once, during construction. The scene
 * is not followed afterwards, so another scene's tint takes effect only when a new instance is
 * built.
 */
#include "spine/scenes/SceneGraphicsModel.h"

#include "platform/render/Shader.h"
#include "spine/scenes/GlobalTintSettings.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/SettingsModel.h"

namespace Tundralis {

int SceneGraphicsModel::GlobalTint() {
    // Looked up on the first call, not during static initialisation, and kept from then on.
    static const int id = Engine::Shader::PropertyToID("_GLOBAL_TINT");
    return id;
}

const Engine::GlobalKeyword& SceneGraphicsModel::UseGlobalTintKeyword() {
    static const Engine::GlobalKeyword keyword = Engine::GlobalKeyword::Create("_USE_GLOBAL_TINT");
    return keyword;
}

SceneGraphicsModel::SceneGraphicsModel(SettingsModel& settings, ScenesModel& scenes) { ApplyTint(settings, scenes); }

void SceneGraphicsModel::ApplyTint(SettingsModel& settings, ScenesModel& scenes) {
    const GlobalTintSettings* tints = settings.Local().GlobalTint();
    const SceneTintInfo* tint = tints ? tints->Get(scenes.CurrentScene()) : nullptr;
    // Set in both cases, so a scene without a tint, or missing tint settings, switches off what an
    // earlier scene switched on. The global colour then keeps its last value.
    Engine::Shader::SetKeyword(UseGlobalTintKeyword(), tint != nullptr);
    if (tint != nullptr) Engine::Shader::SetGlobalColor(GlobalTint(), tint->Color());
}

}  // namespace Tundralis
