#pragma once

#include "hud/flying/IDynamicResourcesFlightDestination.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/RectTransform.h"

namespace Tundralis::UI {

// A window's inventory panel that waits off screen and slides in while
// icons fly to it: in over 0.5 s, 1 s on screen, out over 0.5 s. Every item
// lands on the same pivot.
class DynamicResourcesFlightDestinationComponent : public Engine::Component, public IDynamicResourcesFlightDestination {
public:
    ENGINE_CLASS(DynamicResourcesFlightDestinationComponent, Component)
    static constexpr float SlideSeconds = 0.5f;
    static constexpr float ShownSeconds = 1.0f;

    void ReadFields(Engine::FieldReader& fields) override;
    void SetViews(Engine::RectTransform* inventoryRect, Engine::RectTransform* inventoryRectPivot);
    // By the owning window on its own set-up: the authored x is the hidden
    // place, its negation the shown one. A running slide is completed first.
    void Init();

    Engine::RectTransform* GetDestination(ItemId id) override;
    // A running slide is completed first, then the panel slides in again.
    void StartAppear() override;
    // Back to the hidden place at once, y kept.
    void KillAppear() override;

    float AppearX() const { return _inventoryAppearXPos; }
    float DisappearX() const { return _inventoryDisappearXPos; }
    bool IsAppearing() const { return _appearSequence.IsActive(); }

protected:
    void OnDestroy() override;

private:
    Engine::Ref<Engine::RectTransform> _inventoryRect;
    Engine::Ref<Engine::RectTransform> _inventoryRectPivot;
    Engine::Sequence _appearSequence;
    float _inventoryAppearXPos = 0.0f;
    float _inventoryDisappearXPos = 0.0f;
};

}  // namespace Tundralis::UI
