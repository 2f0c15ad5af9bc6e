#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Brask {

// Forwards the animation event "InvokeEvent" carrying its index to its
// responses; several invokers on one object answer different indices.
// Field: "invokerIndex".
class AnimationEventsInvoker : public Engine::Component {
public:
    ENGINE_CLASS(AnimationEventsInvoker, Component)
    int invokerIndex = 0;
    Engine::Event<> eventsToInvoke;

    void InvokeEvent(int idx) {
        if (idx == invokerIndex) eventsToInvoke.Raise();
    }

    void ReadFields(Engine::FieldReader& fields) override;
};

}  // namespace Brask
