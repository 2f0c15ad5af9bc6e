#pragma once

#include <string>
#include <utility>

#include "crafting/RadioState.h"

namespace Engine {
class Transform;
}

namespace Tundralis {

class RadioData;

// What the radio windows call of the radio model.
class IRadioModel {
public:
    virtual ~IRadioModel() = default;

    // The go window's use button.
    virtual void ShowRadioWindow() = 0;
    // The panel's back button; true when the message was played.
    virtual void HideRadioWindow(bool radioPlayed) = 0;
    // The radio spot's placement in the scene; null without a spot.
    virtual Engine::Transform* RadioSpotTransform() const = 0;
    // The message state of one listen-to-radio task, by the task's GUID.
    virtual RadioState GetRadioState(const std::string& radioTaskId) const = 0;
    // (tasks gone since the last radio message, tasks between it and the next).
    virtual std::pair<int, int> GetRadioProgress() const = 0;
    // The GUID of a message's listen task, which names it to GetRadioState.
    virtual std::string RadioTaskId(const RadioData& data) const = 0;
};

}  // namespace Tundralis
