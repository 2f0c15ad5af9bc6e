#pragma once

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "tasks/core/TypedTask.h"
#include "tasks/kinds/DestructibleObjectGroupTaskSettings.h"

namespace Tundralis {
class IDestructibleObjectGroup;
}

namespace Tundralis::Gameplay::Tasks {

// Clear a group of destructibles. Without its group in the scene it never
// completes by itself and reports 0 of 0.
class DestructibleObjectGroupTask : public TypedTask<DestructibleObjectGroupTaskSettings> {
public:
    DestructibleObjectGroupTask(int index, IModelsHolder* models, const TaskSettings* settings,
                                std::unique_ptr<IGameStateTaskDataRelatedProvider> provider);

    // Each time a destructible of the group is destroyed.
    Engine::Event<> OnProgressChanged;

    std::type_index ViewModelType() const override;
    bool IsCompleted() override;
    std::optional<std::vector<ICameraFocusable*>> ProvideCameraTarget() override;
    std::string GetLogString() const override;
    void Dispose() override;

    int GetProgress() const;
    int GetGoal() const;

protected:
    void OnStarted() override;

private:
    IDestructibleObjectGroup* Target() const;

    TaskObjectId _objectToDestroyId;
    bool _isInitialized = false;
    // The group's scene object; empty once it is gone.
    Engine::Ref<Engine::Object> _target;
    Engine::Subscription _childDestroyed;
};

}  // namespace Tundralis::Gameplay::Tasks
