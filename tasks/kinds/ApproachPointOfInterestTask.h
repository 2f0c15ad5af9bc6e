#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "tasks/core/TypedTask.h"
#include "tasks/kinds/ApproachPointOfInterestTaskSettings.h"

namespace Tundralis::Gameplay::Tasks {

// Walk up to a point of interest. Done once the point was visited or can no
// longer be inspected, and stays done.
class ApproachPointOfInterestTask : public TypedTask<ApproachPointOfInterestTaskSettings> {
public:
    using TypedTask::TypedTask;

    std::type_index ViewModelType() const override;
    bool IsCompleted() override;
    // One entry: the point, null when missing.
    std::optional<std::vector<ICameraFocusable*>> ProvideCameraTarget() override;
    std::string GetLogString() const override;

protected:
    // Activates the point and, when asked to, makes it blink.
    void OnStarted() override;
    // Also removes the blink it added.
    void OnComplete() override;

private:
    bool _isCompleted = false;
    bool _destroyBlink = true;
    Engine::Ref<Engine::Component> _constantBlink;
};

}  // namespace Tundralis::Gameplay::Tasks
