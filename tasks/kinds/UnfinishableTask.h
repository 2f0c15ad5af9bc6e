#pragma once

#include "tasks/core/TypedTask.h"
#include "tasks/kinds/UnfinishableTaskSettings.h"

namespace Tundralis::Gameplay::Tasks {

// Never completes by itself: only its follow-ups or completion sources end
// it, or it stays current for good (the end of a story so far).
class UnfinishableTask : public TypedTask<UnfinishableTaskSettings> {
public:
    using TypedTask::TypedTask;

    std::type_index ViewModelType() const override;
    std::optional<std::vector<ICameraFocusable*>> ProvideCameraTarget() override { return std::nullopt; }
    bool IsCompleted() override { return false; }
    std::string GetLogString() const override;
};

}  // namespace Tundralis::Gameplay::Tasks
