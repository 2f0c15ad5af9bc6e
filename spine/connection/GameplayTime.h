#pragma once

namespace Tundralis {

// The gameplay clock's reading, one for the process: the seconds the enabled
// gameplay state's session has advanced on unpaused frames. The session
// hands it out as GameplaySessionModel::Time(); models below the session
// read it here.
class GameplayTime {
public:
    static float Now() { return _now; }
    // The session's frame step.
    static void Advance(float delta) { _now += delta; }

private:
    static inline float _now = 0.0f;
};

}  // namespace Tundralis
