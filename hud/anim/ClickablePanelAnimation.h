/*
 * Declares the component that plays a panel's show and hide as two separate sequences. Callers set
 * the panel, start a show with a hold time, and can cut it short with a hide or a kill.
 */
#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"

#include "ui_framework/widgets/ClickablePanel.h"

namespace Tundralis::UI {

// Slides a clickable panel in from the side, keeps it a while and slides it out.
class ClickablePanelAnimation : public Engine::Component {
public:
    ENGINE_CLASS(ClickablePanelAnimation, Component)
    static constexpr float LeadingInterval = 1.0f;
    static constexpr float SlideDuration = 0.4f;
    void ReadFields(Engine::FieldReader& fields) override;

    // The hold counts from the end of the slide, not from this call.
    void StartShowAnimation(float visibilityDuration);
    void StartHideAnimation();
    // Leaves the panel where it stands and still active, since the deactivation belongs to a
    // completed hide.
    void KillAllAnimations();

    void SetPanel(Brask::UICore::ClickablePanel* panel) { _panel = panel; }
    // Stays true through the leading interval and the hold, which are parts of the same sequence.
    bool IsShowing() const { return _showAnimation.IsActive(); }
    bool IsHiding() const { return _hideAnimation.IsActive(); }

private:
    float OutsidePosition() const;

    Engine::Ref<Brask::UICore::ClickablePanel> _panel;
    Engine::Sequence _showAnimation;
    Engine::Sequence _hideAnimation;
};

}  // namespace Tundralis::UI
