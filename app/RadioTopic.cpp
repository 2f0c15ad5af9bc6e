/*
 * Reports the radio's signal as on or off. Listen prints the first known value, and Frame polls
 * for later switches.
 */
#include "app/RadioTopic.h"

#include "app/StateModelTopicFind.h"
#include "crafting/radio/RadioModel.h"
#include "crafting/radio/RadioSpot.h"
#include "platform/core/GameObject.h"

namespace Tundralis::Host {

template class StateModelTopic<RadioModel>;

bool RadioTopic::IsReady(const RadioModel& model) const { return model.IsLoaded(); }

int RadioTopic::Signal() const {
    const RadioSpot* spot = Model() != nullptr ? Model()->Spot() : nullptr;
    const Engine::GameObject* signal = spot != nullptr ? spot->RadioSignalVFX() : nullptr;
    if (signal == nullptr) return -1;
    return signal->IsActiveSelf() ? 1 : 0;
}

void RadioTopic::Listen(RadioModel&, GameStateBase&) {
    _shown = Signal();
    if (_shown >= 0) Print(_shown == 1 ? "on" : "off");
}

// Polled: the model switches the spot's signal object at several moments.
void RadioTopic::Frame() {
    StateModelTopic::Frame();
    const int signal = Signal();
    // An unknown signal (-1) neither prints nor replaces _shown, so an object that goes and comes
    // back unchanged stays quiet. If Listen found -1, the first known value prints here.
    if (signal < 0 || signal == _shown) return;
    _shown = signal;
    Print(signal == 1 ? "on" : "off");
}

}  // namespace Tundralis::Host
