/*
 * Runs the input tutorial as a small state machine driven by Update. TryShowInputTutorial starts
 * it and switches updates on; the first input then fixes an end time, and reaching that time ends
 * the tutorial and switches updates off again.
 */
#include "spine/connection/TutorialModel.h"

#include <limits>

#include "spine/connection/IGameplayClock.h"
#include "spine/connection/IInputModel.h"

namespace Tundralis {

TutorialModel::TutorialModel(const IInputModel& inputModel, const IGameplayClock& gameplayClock)
    : _inputModel(inputModel),
      _gameplayClock(gameplayClock),
      _inputTutorialEndTime(std::numeric_limits<float>::max()) {
    SetWantsUpdates(false);  // until the input tutorial starts
}

void TutorialModel::TryShowInputTutorial() {
    if (_data.WasInputTutorialShown()) return;
    // Saved with the next save of the group.
    _data.SetWasInputTutorialShown(true);
    // State is complete before the event is raised, so a listener already sees the tutorial as
    // current.
    _isWaitingForInput = true;
    _currentTutorial = TutorialType::Input;
    SetWantsUpdates(true);
    TutorialStarted.Raise(TutorialType::Input);
}

void TutorialModel::Update() {
    if (_currentTutorial != TutorialType::Input) return;
    if (_isWaitingForInput) {
        if (_inputModel.InputExists()) {
            _isWaitingForInput = false;
            // Input at gameplay time 10 sets the end to 13; later input no longer moves it.
            _inputTutorialEndTime = _gameplayClock.Time() + InputTutorialDuration;
        }
        return;
    }
    if (_gameplayClock.Time() >= _inputTutorialEndTime) {
        _currentTutorial = TutorialType::None;
        SetWantsUpdates(false);
        TutorialCompleted.Raise(TutorialType::Input);
    }
}

}  // namespace Tundralis
