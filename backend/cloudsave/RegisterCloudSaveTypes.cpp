#include "backend/cloudsave/RegisterCloudSaveTypes.h"

#include "backend/cloud_ui/CloudSaveConfirmSelectionWindow.h"
#include "backend/cloud_ui/CloudSaveDataConflictSaveSection.h"
#include "backend/cloud_ui/CloudSaveDataConflictWindow.h"
#include "backend/cloud_ui/CloudSaveSignInConflictWindow.h"
#include "backend/cloudsave/CloudLoginWarningWindow.h"
#include "backend/cloudsave/CloudSaveSettings.h"
#include "backend/cloudsave/CloudSaveSyncWindow.h"
#include "platform/core/TypeRegistry.h"

namespace Tundralis::CloudSave {

void RegisterCloudSaveTypes(Engine::TypeRegistry& types) {
    types.Register<CloudSaveSettings>(CloudSaveSettings::kTypeName);
    types.Register<CloudSaveDataConflictSaveSection>(CloudSaveDataConflictSaveSection::kTypeName);
    types.Register<CloudSaveDataConflictWindow>(CloudSaveDataConflictWindow::kTypeName);
    types.Register<CloudSaveSignInConflictWindow>(CloudSaveSignInConflictWindow::kTypeName);
    types.Register<CloudSaveConfirmSelectionWindow>(CloudSaveConfirmSelectionWindow::kTypeName);
    types.Register<UI::CloudSaveSyncWindow>("Tundralis.UI.CloudSaveSyncWindow");
    types.Register<UI::CloudLoginWarningWindow>("Tundralis.UI.CloudLoginWarningWindow");
}

}  // namespace Tundralis::CloudSave
