#pragma once

#include <memory>

#include "backend/cloud_ui/CloudSaveDataConflictPayload.h"
#include "backend/cloud_ui/DataSaveType.h"

namespace Tundralis::CloudSave {

// The data-conflict window's view model: the two snapshots and the choice.
class CloudSaveDataConflictViewModel {
public:
    explicit CloudSaveDataConflictViewModel(std::shared_ptr<const CloudSaveDataConflictPayload> payload)
        : _conflictPayload(std::move(payload)) {}

    const CloudSaveDataConflictPayload* Payload() const { return _conflictPayload.get(); }
    // Cloud runs OnCloudClick, Local OnLocalClick; any other value nothing.
    void HandleDataSelection(DataSaveType type) const;

private:
    std::shared_ptr<const CloudSaveDataConflictPayload> _conflictPayload;
};

}  // namespace Tundralis::CloudSave
