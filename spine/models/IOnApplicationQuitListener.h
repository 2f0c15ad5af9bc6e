#pragma once

namespace Tundralis {

// The application quits (after the before-quit listeners).
class IOnApplicationQuitListener {
public:
    virtual ~IOnApplicationQuitListener() = default;
    virtual void OnApplicationQuit() = 0;
};

}  // namespace Tundralis
