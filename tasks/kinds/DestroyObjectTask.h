#pragma once

#include "tasks/core/TypedTask.h"
#include "tasks/kinds/DestroyObjectTaskSettings.h"

namespace Tundralis::Gameplay::Tasks {

// Break one destructible object. The target is prepared (made to blink) by
// the first completion check.
class DestroyObjectTask : public TypedTask<DestroyObjectTaskSettings> {
public:
    DestroyObjectTask(int index, IModelsHolder* models, const TaskSettings* settings,
                      std::unique_ptr<IGameStateTaskDataRelatedProvider> provider);

    std::type_index ViewModelType() const override;
    // True once the destructible is no longer alive, or is gone from the scene
    // after having been found there. One never found does not complete it.
    bool IsCompleted() override;
    // One entry: the destructible, null when missing.
    std::optional<std::vector<ICameraFocusable*>> ProvideCameraTarget() override;
    std::string GetLogString() const override;

private:
    TaskObjectId _objectToDestroyId;
    bool _isInitialized = false;
    bool _wasFound = false;
};

}  // namespace Tundralis::Gameplay::Tasks
