#pragma once

namespace Tundralis {

// Served before every IOnApplicationFocusListener.
class IOnBeforeApplicationFocusListener {
public:
    virtual ~IOnBeforeApplicationFocusListener() = default;
    virtual void OnBeforeApplicationFocus(bool focus) = 0;
};

}  // namespace Tundralis
