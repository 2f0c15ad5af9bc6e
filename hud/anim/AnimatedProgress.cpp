/*
 * Slides a raw image's UV rectangle sideways with scaled time, keeping the size and vertical
 * offset read once in Start.
 */
#include "hud/anim/AnimatedProgress.h"

#include "platform/core/FieldReader.h"
#include "platform/core/Time.h"
#include "platform/ui/RawImage.h"

namespace Tundralis::UI {

void AnimatedProgress::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("rawImage", rawImage);
    scrollSpeedX = fields.Float("scrollSpeedX", scrollSpeedX);
}

void AnimatedProgress::Start() {
    if (Engine::RawImage* image = rawImage.Get()) {
        _uvSizes = image->GetUvRect().Size();
        _uvY = image->GetUvRect().y;
    }
}

// The offset comes from the time itself, not from per-frame steps: at speed 0.1, a time of 25
// gives x = 2.5.
void AnimatedProgress::Update() {
    if (Engine::RawImage* image = rawImage.Get())
        image->SetUvRect(Engine::Rect(Engine::Time::ScaledTime() * scrollSpeedX, _uvY, _uvSizes.x, _uvSizes.y));
}

}  // namespace Tundralis::UI
