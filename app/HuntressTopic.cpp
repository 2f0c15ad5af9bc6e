/*
 * Prints the state of the huntress's scavenge events, first as found and then as they change.
 * Listen prints the starting states and remembers them in _shown, Frame compares the model's
 * records with that list, and Unlisten empties it so that the next Listen starts afresh.
 */
#include "app/HuntressTopic.h"

#include <algorithm>
#include <string>

#include "app/StateModelTopicFind.h"
#include "framework/EnumTraits.h"
#include "scavenges/huntress/HuntressScavengeEvent.h"
#include "scavenges/huntress/HuntressScavengeModel.h"
#include "scavenges/huntress/HuntressScavengeModelData.h"
#include "scavenges/huntress/HuntressScavengesData.h"

namespace Tundralis::Host {

template class StateModelTopic<HuntressScavengeModel>;

bool HuntressTopic::IsReady(const HuntressScavengeModel& model) const { return model.IsLoaded(); }

void HuntressTopic::PrintEvent(const Brask::Guid& id, HuntressScavengeState state) {
    // When the data, the event or its name is missing, the id's text takes the name's place, so
    // the state is still printed.
    const HuntressScavengesData* events = Model() != nullptr ? Model()->ScavengesData() : nullptr;
    const HuntressScavengeEvent* event = events != nullptr ? events->GetScavengeEventById(id) : nullptr;
    const std::string name = event != nullptr && !event->EventName().empty() ? event->EventName() : id.ToString();
    Print(name + " " + std::string(Brask::EnumName(state)));
}

void HuntressTopic::Listen(HuntressScavengeModel& model, GameStateBase&) {
    for (const auto& [id, record] : model.Data().ScavengeEventsProgress()) {
        _shown.push_back({id, record.State});
        PrintEvent(id, record.State);
    }
}

// Polled: the records change through the generator's events, the window and
// the load, and a handful of them is read each frame.
void HuntressTopic::Frame() {
    StateModelTopic::Frame();
    const HuntressScavengeModel* model = Model();
    if (model == nullptr) return;
    for (const auto& entry : model->Data().ScavengeEventsProgress()) {
        const Brask::Guid& id = entry.first;
        const auto& record = entry.second;
        auto shown = std::find_if(_shown.begin(), _shown.end(), [&id](const Shown& seen) { return seen.id == id; });
        // An event not seen before is printed with its first state. Known ones are printed on a
        // difference, so several moves between two frames show just the last.
        if (shown == _shown.end()) {
            _shown.push_back({id, record.State});
        } else if (shown->state != record.State) {
            // Stored before printing, or the same change would be reported again next frame.
            shown->state = record.State;
        } else {
            continue;
        }
        PrintEvent(id, record.State);
    }
}

void HuntressTopic::Unlisten() { _shown.clear(); }

}  // namespace Tundralis::Host
