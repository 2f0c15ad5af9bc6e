/*
 * Routes a chosen save type to the matching callback of the conflict payload; with no payload or
 * an empty callback the choice does nothing.
 */
#include "backend/cloud_ui/CloudSaveDataConflictViewModel.h"

namespace Tundralis::CloudSave {

void CloudSaveDataConflictViewModel::HandleDataSelection(DataSaveType type) const {
    if (_conflictPayload == nullptr) return;
    switch (type) {
        case DataSaveType::Cloud:
            if (_conflictPayload->OnCloudClick) _conflictPayload->OnCloudClick();
            break;
        case DataSaveType::Local:
            if (_conflictPayload->OnLocalClick) _conflictPayload->OnLocalClick();
            break;
    }
}

}  // namespace Tundralis::CloudSave
