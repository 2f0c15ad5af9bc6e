#pragma once

namespace Tundralis {

// Served before every IOnApplicationPauseListener.
class IOnBeforeApplicationPauseListener {
public:
    virtual ~IOnBeforeApplicationPauseListener() = default;
    virtual void OnBeforeApplicationPause(bool pause) = 0;
};

}  // namespace Tundralis
