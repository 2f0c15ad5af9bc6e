/*
 * Reads the entity's own fields and then collects the window's controls, tabs, labels and nested
 * views into one list of references. The nested views are held like the buttons, as game objects
 * found by field name, not as typed view pointers. Other code reaches them through References()
 * and Get.
 */
#include "hud/dev/DebugWindow.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Debug {

void DebugWindow::ReadFields(Engine::FieldReader& fields) {
    // The base part comes first, so the entity's own fields have been handed to the reader before
    // the window's.
    UIEntity::ReadFields(fields);
    // Get compares whole names, so a string here has to match the one asked for exactly, or the
    // answer is null. The order does not affect that search, but a name entered twice would leave
    // its second entry out of reach, since the first match wins. The list is built on the first
    // read; a later read goes over the stored names again.
    _references.Read(fields, {"_closeButton",
                     "_completeCurrentTaskButton",
                     "_completeSceneButton",
                     "_tryCrashButton",
                     "_resetLocalSaveButton",
                     "_interstitialEnded",
                     "_resetBattlePassButton",
                     "_endCurrentBattlePassButton",
                     "_resetDailyMissionsButton",
                     "_addAllButton",
                     "_characterSeeThroughToggle",
                     "_showFPSToggle",
                     "_interstitialStateToggle",
                     "_skipAdToggle",
                     "_disableBannerToggle",
                     "_disableLogsToggle",
                     "_oneHitDestruction",
                     "_spawnRareCaches",
                     "_temperatureModelToggle",
                     "_uiToggle",
                     "_testInfoToggle",
                     "_disableEnemiesOffScreenToggle",
                     "_enableDebugConsoleToggle",
                     "_pointLightToggle",
                     "_dirLightToggle",
                     "_generalTab",
                     "_perksTab",
                     "_itemsTab",
                     "_savesTab",
                     "_generalTabToggle",
                     "_perksTabToggle",
                     "_itemsTabToggle",
                     "_savesTabToggle",
                     "_currentTaskIndex",
                     "_perksInfoLabel",
                     "_currentTaskName",
                     "_addAllInputField",
                     "_addItemsViewsHolder",
                     "_debugSceneSwitchView",
                     "_debugExpeditionSelectView",
                     "_debugFocusCameraCutsceneView",
                     "_debugTaskSwitchView",
                     "_debugGiveToolView",
                     "_debugGiveShovelView",
                     "_debugSpawnEnemyView",
                     "_debugAddEquipmentView",
                     "_debugTimeView",
                     "_debugTemperatureView",
                     "_debugCompanionFriendshipView",
                     "_savesView"});
}

}  // namespace Tundralis::Debug
