#pragma once

#include <string>
#include <string_view>

namespace Tundralis::CloudSave {

// The conflict-resolution record kept beside the cloud save:
// {"IsSelectableConflictResolved":true,"IsForcedConflictResolved":true}.
// The game always writes both flags alike; the flow reads each by itself.
struct CloudSaveControlData {
    bool IsSelectableConflictResolved = false;
    bool IsForcedConflictResolved = false;

    std::string ToJson() const;
    // Throws std::runtime_error on a text that is no such record. A missing
    // member reads false, as the engine's JSON utility leaves a field unset.
    static CloudSaveControlData FromJson(std::string_view json);

    friend bool operator==(const CloudSaveControlData&, const CloudSaveControlData&) = default;
};

}  // namespace Tundralis::CloudSave
