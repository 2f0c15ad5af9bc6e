#pragma once

namespace Tundralis::Gameplay {
class CharacterSettings;
}

namespace Tundralis::UI {

// When a previewed survivor's next idle interrupt falls due: after a random
// wait from the character settings' interval range (no wait without settings).
class CharacterInterruptClock {
public:
    explicit CharacterInterruptClock(const Gameplay::CharacterSettings* settings) : _settings(settings) {}

    // Whether a check falls due at `now`; the first step only starts the wait,
    // and a due check starts the next one.
    bool IsDue(double now);

private:
    double NextInterval() const;

    const Gameplay::CharacterSettings* _settings;
    // Negative until the first step.
    double _nextCheck = -1.0;
};

}  // namespace Tundralis::UI
