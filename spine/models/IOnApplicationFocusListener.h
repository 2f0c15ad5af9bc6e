#pragma once

namespace Tundralis {

// The application gained or lost focus (after the before-focus listeners).
class IOnApplicationFocusListener {
public:
    virtual ~IOnApplicationFocusListener() = default;
    virtual void OnApplicationFocus(bool focus) = 0;
};

}  // namespace Tundralis
