#pragma once

#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"

namespace Engine {
class CanvasGroup;
class EventTrigger;
}  // namespace Engine

namespace Tundralis::UI {

// One screen edge area: true while a pointer is inside it, with a glow that
// pulses while it is touched.
class ScreenEdgeTouchDetectorUI : public Engine::Component {
public:
    ENGINE_CLASS(ScreenEdgeTouchDetectorUI, Component)
    static constexpr float FadeAnimLoopTime = 0.2f;
    static constexpr Engine::Ease FadeAnimLoopEase = Engine::Ease::Linear;

    Engine::Event<bool> ActiveStatusChanged;

    void ReadFields(Engine::FieldReader& fields) override;
    // What the template authors, for areas built in code (before they are enabled).
    void SetViews(Engine::CanvasGroup* group, Engine::EventTrigger* eventTrigger);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnPointerEntered();
    void OnPointerExited();

    Engine::Ref<Engine::CanvasGroup> _group;
    Engine::Ref<Engine::EventTrigger> _eventTrigger;
    // One per pointer-enter and pointer-exit entry of the trigger.
    std::vector<Engine::Subscription> _hooks;
};

}  // namespace Tundralis::UI
