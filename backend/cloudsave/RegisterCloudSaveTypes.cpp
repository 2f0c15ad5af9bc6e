/*
 * Enters the cloud save's settings asset, windows and settings modules in the type registry under
 * their names, and sets up the model steps. The view types can be registered without the steps;
 * the full registration does the views first and then the steps.
 */
#include "backend/cloudsave/RegisterCloudSaveTypes.h"

#include "backend/cloud_ui/CloudSaveConfirmSelectionWindow.h"
#include "backend/cloud_ui/CloudSaveDataConflictSaveSection.h"
#include "backend/cloud_ui/CloudSaveDataConflictWindow.h"
#include "backend/cloud_ui/CloudSaveSettingsModule.h"
#include "backend/cloud_ui/CloudSaveSignInConflictWindow.h"
#include "backend/cloudsave/CloudSaveModelSteps.h"
#include "backend/cloudsave/CloudLoginWarningWindow.h"
#include "backend/cloudsave/CloudSaveSettings.h"
#include "backend/cloudsave/CloudSaveSyncWindow.h"
#include "platform/core/TypeRegistry.h"

namespace Tundralis::CloudSave {

void RegisterCloudSaveViewTypes(Engine::TypeRegistry& types) {
    // The name is what templates refer to, so a changed name no longer matches the templates that
    // carry the old one.
    types.Register<CloudSaveSettings>(CloudSaveSettings::kTypeName);
    types.Register<CloudSaveDataConflictSaveSection>(CloudSaveDataConflictSaveSection::kTypeName);
    types.Register<CloudSaveDataConflictWindow>(CloudSaveDataConflictWindow::kTypeName);
    types.Register<CloudSaveSignInConflictWindow>(CloudSaveSignInConflictWindow::kTypeName);
    types.Register<CloudSaveConfirmSelectionWindow>(CloudSaveConfirmSelectionWindow::kTypeName);
    // This window and the login warning below are registered under names written out here, not
    // under a kTypeName, so a change of name has to be made here as well.
    types.Register<UI::CloudSaveSyncWindow>("Tundralis.UI.CloudSaveSyncWindow");
    types.Register<UI::CloudLoginWarningWindow>("Tundralis.UI.CloudLoginWarningWindow");
    types.Register<CloudSaveSettingsModule>(CloudSaveSettingsModule::kTypeName);
    types.Register<CloudSaveAccountSettingsModule>(CloudSaveAccountSettingsModule::kTypeName);
    types.Register<CloudSaveSignInSettingsModule>(CloudSaveSignInSettingsModule::kTypeName);
}

void RegisterCloudSaveTypes(Engine::TypeRegistry& types) {
    RegisterCloudSaveViewTypes(types);
    // Takes no registry, unlike the call above: a caller that wants nothing changed beyond its own
    // registry uses RegisterCloudSaveViewTypes.
    RegisterCloudSaveModelSteps();
}

}  // namespace Tundralis::CloudSave
