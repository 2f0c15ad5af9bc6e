#pragma once

#include <functional>
#include <optional>

#include "framework/save/DataByGroups.h"

namespace Tundralis::CloudSave {

// What the data-conflict window shows and what its two choices do. The cloud
// snapshot is missing when it could not be read.
struct CloudSaveDataConflictPayload {
    std::optional<Brask::DataByGroups> CloudData;
    Brask::DataByGroups LocalData;
    std::function<void()> OnLocalClick;
    std::function<void()> OnCloudClick;
};

}  // namespace Tundralis::CloudSave
