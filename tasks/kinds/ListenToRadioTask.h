#pragma once

#include "crafting/RadioState.h"
#include "tasks/core/TypedTask.h"
#include "tasks/kinds/ListenToRadioTaskSettings.h"

namespace Tundralis::Gameplay::Tasks {

// Listen to the radio message: done once the radio model reports it played.
// During a scavenge it has no camera target.
class ListenToRadioTask : public TypedTask<ListenToRadioTaskSettings> {
public:
    ListenToRadioTask(int index, IModelsHolder* models, const TaskSettings* settings,
                      std::unique_ptr<IGameStateTaskDataRelatedProvider> provider);

    std::type_index ViewModelType() const override;
    // Played completes it; Finished does not.
    bool IsCompleted() override { return _state == RadioState::Played; }
    std::optional<std::vector<ICameraFocusable*>> ProvideCameraTarget() override { return _radioSpotEnumerable; }
    std::string GetLogString() const override;

    void UpdateState(RadioState newState) { _state = newState; }
    RadioState State() const { return _state; }

private:
    RadioState _state = RadioState::ToPlay;
    std::optional<std::vector<ICameraFocusable*>> _radioSpotEnumerable;
};

}  // namespace Tundralis::Gameplay::Tasks
