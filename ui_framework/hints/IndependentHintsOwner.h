#pragma once

#include <utility>

#include "platform/core/Event.h"
#include "ui_framework/entity/IHintsOwner.h"

namespace Brask::UICore {

// Stands for the absent owner of hints shown without one; nothing raises its event.
class IndependentHintsOwner final : public IHintsOwner {
public:
    Engine::SubscriptionId SubscribeHintsOwnerHidingStarted(Handler handler) override {
        return HintsOwnerHidingStarted.Subscribe(std::move(handler));
    }
    void UnsubscribeHintsOwnerHidingStarted(Engine::SubscriptionId id) override {
        HintsOwnerHidingStarted.Unsubscribe(id);
    }

    Engine::Event<IHintsOwner*> HintsOwnerHidingStarted;
};

}  // namespace Brask::UICore
