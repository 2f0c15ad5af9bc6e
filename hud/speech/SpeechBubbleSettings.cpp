/*
 * Copies one bubble's authored fields into public members, which SpeechBubbleView::Init later
 * applies to a view.
 */
#include "hud/speech/SpeechBubbleSettings.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void SpeechBubbleSettings::ReadFields(Engine::FieldReader& fields) {
    Text = fields.String("Text");
    LocalOffset = fields.Vec2("LocalOffset");
    OverrideIcon = fields.Bool("OverrideIcon");
    Icon = fields.String("Icon");
    OverrideBackgroundColor = fields.Bool("OverrideBackgroundColor");
    // White is passed as the fallback, the same value the member starts with.
    BackgroundColor = fields.ColorValue("BackgroundColor", Engine::Color::White());
    OverrideBackground = fields.Bool("OverrideBackground");
    Background = fields.String("Background");
    Arrow = fields.String("Arrow");
    Decoration = fields.String("Decoration");
}

}  // namespace Tundralis::UI
