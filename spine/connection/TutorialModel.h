#pragma once

#include "platform/core/Event.h"
#include "spine/connection/TutorialModelData.h"
#include "spine/connection/TutorialType.h"
#include "spine/models/IUpdateListener.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {

class IGameplayClock;
class IInputModel;

// The one-time input tutorial: waits for the first joystick input, then
// completes InputTutorialDuration seconds of gameplay time later.
class TutorialModel final : public ModelBase, public IUpdateListener {
public:
    static constexpr float InputTutorialDuration = 3.0f;

    TutorialModel(const IInputModel& inputModel, const IGameplayClock& gameplayClock);

    Engine::Event<TutorialType> TutorialStarted;
    Engine::Event<TutorialType> TutorialCompleted;

    TutorialType CurrentTutorial() const { return _currentTutorial; }

    // Starts the input tutorial unless it was shown before (in any run).
    void TryShowInputTutorial();

    void Update() override;

    ModelDataBase& SaveableData() override { return _data; }

private:
    const IInputModel& _inputModel;
    const IGameplayClock& _gameplayClock;
    TutorialModelData _data;
    TutorialType _currentTutorial = TutorialType::None;
    float _inputTutorialEndTime;
    bool _isWaitingForInput = false;
};

}  // namespace Tundralis
