/*
 * Turns one edge area's pointer events into a bool event and a glow. OnEnable hooks the enter and
 * exit entries of the event trigger, and OnDisable drops those hooks, so the references have to be
 * set before the component is enabled. Both handlers work on the same canvas group and raise
 * ActiveStatusChanged last, once the glow has been switched.
 */
#include "hud/input/ScreenEdgeTouchDetectorUI.h"

#include "platform/core/FieldReader.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/PropertyTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"

namespace Tundralis::UI {

void ScreenEdgeTouchDetectorUI::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_group", _group);
    fields.Reference("_eventTrigger", _eventTrigger);
}

void ScreenEdgeTouchDetectorUI::SetViews(Engine::CanvasGroup* group, Engine::EventTrigger* eventTrigger) {
    _group = group;
    _eventTrigger = eventTrigger;
}

void ScreenEdgeTouchDetectorUI::Start() {
    if (Engine::CanvasGroup* group = _group.Get()) group->SetAlpha(0.0f);
}

void ScreenEdgeTouchDetectorUI::OnEnable() {
    // The list is rebuilt from the entries the trigger has now; one added while enabled is not
    // heard until the next enable.
    _hooks.clear();
    Engine::EventTrigger* trigger = _eventTrigger.Get();
    if (trigger == nullptr) return;
    // Entries of other kinds are the scene's own.
    for (const auto& entry : trigger->Triggers()) {
        if (entry->eventID == Engine::EventTriggerType::PointerEnter)
            _hooks.emplace_back(entry->callback, [this](Engine::PointerEventData&) { OnPointerEntered(); });
        else if (entry->eventID == Engine::EventTriggerType::PointerExit)
            _hooks.emplace_back(entry->callback, [this](Engine::PointerEventData&) { OnPointerExited(); });
    }
}

void ScreenEdgeTouchDetectorUI::OnDisable() { _hooks.clear(); }

void ScreenEdgeTouchDetectorUI::OnDestroy() {
    _hooks.clear();
    // The pulse loops without an end, so it has to be stopped here.
    if (Engine::CanvasGroup* group = _group.Get()) Engine::Tweens::Kill(group);
}

void ScreenEdgeTouchDetectorUI::OnPointerEntered() {
    if (Engine::CanvasGroup* group = _group.Get()) {
        // A second enter would otherwise run two tweens on one alpha.
        Engine::Tweens::Kill(group);
        Engine::PropertyTweens::Alpha(*group, 1.0f, FadeAnimLoopTime)
            .SetLoops(-1, Engine::LoopType::Yoyo)
            .SetEase(FadeAnimLoopEase);
    }
    // Raised even without a group: the glow is optional, the signal is not.
    ActiveStatusChanged.Raise(true);
}

void ScreenEdgeTouchDetectorUI::OnPointerExited() {
    if (Engine::CanvasGroup* group = _group.Get()) {
        // The tween goes first, or its next step would overwrite the zero alpha.
        Engine::Tweens::Kill(group);
        group->SetAlpha(0.0f);
    }
    ActiveStatusChanged.Raise(false);
}

}  // namespace Tundralis::UI
