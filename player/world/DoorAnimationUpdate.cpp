/*
 * Drives a door's swing from a signed timer: 0 is shut, positive the forward side, negative the
 * backward side. Open and Close merely record the wish and ask for updates; Update hands the frame
 * time to Step, which moves the timer and gives eased progress to the subclass through
 * UpdateValues. Updates stop once the timer sits on Target.
 */
#include "player/world/DoorAnimationUpdate.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/FieldReader.h"
#include "platform/core/Time.h"

namespace Tundralis::Gameplay {

void DoorAnimationUpdate::ReadFields(Engine::FieldReader& fields) {
    DoorAnimation::ReadFields(fields);
    _twoWay = fields.Bool("_twoWay");
    _openDuration = fields.Float("_openDuration", 0.5f);
    if (fields.Has("_ease")) {
        const std::string name = fields.String("_ease");
        if (!Engine::TryParseEase(name, _ease)) fields.Fail("_ease", "unknown ease '" + name + "'");
    }
}

// Signed share of the swing: at 0.5 s a timer of -0.2 reads -0.4 on a two-way door and 0 on a
// one-way door.
float DoorAnimationUpdate::Progress() const {
    // A zero duration swings at once.
    if (!(_openDuration > 0.0f)) return _timer > 0.0f ? 1.0f : (_timer < 0.0f ? -1.0f : 0.0f);
    return std::clamp(_timer / _openDuration, _twoWay ? -1.0f : 0.0f, 1.0f);
}

float DoorAnimationUpdate::Target(float duration) const {
    if (!_open) return 0.0f;
    return _twoWay && !_forward ? -duration : duration;
}

void DoorAnimationUpdate::Update() { Step(Engine::Time::DeltaTime()); }

void DoorAnimationUpdate::Step(float deltaTime) {
    const float duration = std::max(_openDuration, 0.0f);
    const float before = Progress();
    if (!_twoWay) {
        _timer += _open ? deltaTime : -deltaTime;
        _timer = std::clamp(_timer, 0.0f, duration);
    } else if (_open) {
        // Reopening to the other side runs back through shut: from 0.5 the timer counts down to
        // -0.5.
        _timer += _forward ? deltaTime : -deltaTime;
        _timer = std::clamp(_timer, -duration, duration);
    } else if (_timer > 0.0f) {
        // Closing stops at shut instead of swinging through it.
        _timer = std::max(0.0f, _timer - deltaTime);
    } else if (_timer < 0.0f) {
        _timer = std::min(0.0f, _timer + deltaTime);
    }
    // A door at its end stays there until it is opened, closed or reshaped.
    SetWantsUpdate(!(_timer == Target(duration)));
    const float after = Progress();
    if (std::fabs(after - before) <= std::numeric_limits<float>::denorm_min()) return;
    // The curve sees the magnitude and the sign returns afterwards, so both sides share one ease.
    const float eased = Engine::EvaluateEase(_ease, std::fabs(after));
    UpdateValues(after < 0.0f ? -eased : eased);
}

}  // namespace Tundralis::Gameplay
