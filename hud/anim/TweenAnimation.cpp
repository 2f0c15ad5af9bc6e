/*
 * Reads the timing, ease and loop settings that derived tweens share; a derived class that
 * overrides ReadFields must call this one to have them loaded.
 */
#include "hud/anim/TweenAnimation.h"

#include "hud/anim/AnimationFields.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void TweenAnimation::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    _animTime = fields.Float("_animTime", _animTime);
    _ease = ReadEase(fields, "_ease", _ease);
    _delay = fields.Float("_delay", _delay);
    _loop = fields.Int("_loop", _loop);
    _loopType = ReadLoopType(fields, "_loopType", _loopType);
}

}  // namespace Tundralis::UI
