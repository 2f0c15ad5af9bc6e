#pragma once

#include "framework/SerializableGuid.h"
#include "tasks/core/TaskSettings.h"

namespace Tundralis::Gameplay::Tasks {

// A story task tied to one expedition segment; with `_preloadData` its start
// makes that segment the chosen one.
class ExpeditionStageTaskSettings : public TaskSettings {
public:
    void ReadFields(Engine::FieldReader& fields) override;

    bool PreloadData() const { return _preloadData; }
    const SerializableGuid& ExpeditionId() const { return _expeditionId; }
    const SerializableGuid& SegmentId() const { return _segmentId; }

private:
    bool _preloadData = false;
    SerializableGuid _expeditionId;
    SerializableGuid _segmentId;
};

}  // namespace Tundralis::Gameplay::Tasks
