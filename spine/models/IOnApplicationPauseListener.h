#pragma once

namespace Tundralis {

// The system paused or resumed the application (after the before-pause listeners).
class IOnApplicationPauseListener {
public:
    virtual ~IOnApplicationPauseListener() = default;
    virtual void OnApplicationPause(bool pause) = 0;
};

}  // namespace Tundralis
