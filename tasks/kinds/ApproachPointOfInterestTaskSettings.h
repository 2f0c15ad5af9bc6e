/*
 * Holds the asset data that tells an approach task which point to look up and whether to make it
 * blink.
 */
#pragma once

#include "spine/registry/TaskObjectId.h"
#include "tasks/core/TaskSettings.h"

namespace Tundralis::Gameplay::Tasks {

// Walk up to a point of interest.
class ApproachPointOfInterestTaskSettings : public TaskSettings {
public:
    std::type_index TaskType() const override;
    void ReadFields(Engine::FieldReader& fields) override;

    TaskObjectId ObjectTaskId() const { return _objectId; }
    bool MakeTargetBlinkConstantly() const { return _makeTargetBlinkConstantly; }

private:
    // Stays None until ReadFields replaces it.
    TaskObjectId _objectId = TaskObjectId::None;
    bool _makeTargetBlinkConstantly = false;
};

}  // namespace Tundralis::Gameplay::Tasks
