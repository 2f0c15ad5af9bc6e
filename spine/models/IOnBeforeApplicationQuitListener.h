#pragma once

namespace Tundralis {

// Served before every IOnApplicationQuitListener.
class IOnBeforeApplicationQuitListener {
public:
    virtual ~IOnBeforeApplicationQuitListener() = default;
    virtual void OnBeforeApplicationQuit() = 0;
};

}  // namespace Tundralis
