#include "app/AvatarPositionTopic.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "player/character/Character.h"

namespace Tundralis::Host {

void AvatarPositionTopic::Attach(Game&) {}

void AvatarPositionTopic::Frame() {
    // Small epsilon: 90 fixed deltas of 1/90 may add up to a hair under one second.
    const auto second = static_cast<std::int64_t>(std::floor(static_cast<double>(Engine::Time::ScaledTime()) + 1e-4));
    if (_secondsPrinted >= second) return;
    _secondsPrinted = second;
    if (!_avatar) {
        // Looked up again only while there is none (before spawning, after a scene switch).
        const auto found = Engine::Runtime::Current().FindObjectsOfType<Gameplay::Character>();
        if (!found.empty()) _avatar = Engine::Ref<Gameplay::Character>(found.front());
    }
    if (!_avatar) return;
    const glm::vec3 at = _avatar->GetTransform()->GetPosition();
    // Rounded first: a hair below zero prints as 0.00, not -0.00.
    auto round = [](float value) { return std::round(static_cast<double>(value) * 100.0) / 100.0 + 0.0; };
    char text[96];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f", round(at.x), round(at.y), round(at.z));
    Print(text);
}

}  // namespace Tundralis::Host
