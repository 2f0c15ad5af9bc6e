#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "ui_framework/entity/IHintsOwner.h"
#include "ui_framework/entity/ITooltipsOwner.h"
#include "ui_framework/entity/UIEntity.h"

namespace Brask::UICore {

// A screen window on the window stack; it owns the tooltips and hints opened
// over it and tells them, as it starts hiding, to close.
class Window : public UIEntity, public ITooltipsOwner, public IHintsOwner {
public:
    ENGINE_CLASS(Window, UIEntity)
    Engine::Event<ITooltipsOwner*> TooltipOwnerHidingStarted;
    Engine::Event<IHintsOwner*> HintsOwnerHidingStarted;

    Engine::SubscriptionId SubscribeTooltipOwnerHidingStarted(ITooltipsOwner::Handler handler) override;
    void UnsubscribeTooltipOwnerHidingStarted(Engine::SubscriptionId id) override;
    Engine::SubscriptionId SubscribeHintsOwnerHidingStarted(IHintsOwner::Handler handler) override;
    void UnsubscribeHintsOwnerHidingStarted(Engine::SubscriptionId id) override;

protected:
    // Subclasses overriding it call this one.
    void OnHidingStarted() override;
};

}  // namespace Brask::UICore
