#pragma once

#include "framework/SerializableGuid.h"
#include "platform/core/ClassBase.h"
#include "tasks/core/AdditionalTaskCompletionSource.h"

namespace Tundralis::Gameplay::Tasks {

// Completed once the saved expedition progress marks one segment done; false
// while the models have no expedition progress.
class ExpeditionSegmentCompletedTaskCompletionSource : public AdditionalTaskCompletionSource {
public:
    ENGINE_CLASS(ExpeditionSegmentCompletedTaskCompletionSource, AdditionalTaskCompletionSource)
    bool IsCompleted(IModelsHolder* models) const override;
    void ReadFields(Engine::FieldReader& fields) override;

    const SerializableGuid& ExpeditionId() const { return _expeditionId; }
    const SerializableGuid& SegmentId() const { return _segmentId; }

private:
    SerializableGuid _expeditionId;
    SerializableGuid _segmentId;
};

}  // namespace Tundralis::Gameplay::Tasks
