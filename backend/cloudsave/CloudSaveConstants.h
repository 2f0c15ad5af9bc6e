#pragma once

namespace Tundralis::CloudSave {

// The two storage objects of the cloud save on the back end.
struct CloudSaveConstants {
    // The whole local save (every group but the cloud-save one) as JSON.
    static constexpr const char* DefaultSaveCollection = "GameProgressCollection";
    static constexpr const char* DefaultSaveKey = "GameProgress";
    // The conflict-resolution flags.
    static constexpr const char* DefaultSaveManagementCollection = "SaveManagementCollection";
    static constexpr const char* DefaultConflictsResolutionKey = "SaveConflicts";
};

}  // namespace Tundralis::CloudSave
