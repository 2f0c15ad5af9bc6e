#pragma once

namespace Tundralis {

// Whether the publishing SDK has finished starting: the SDK's manager raises
// it (as its "initialized" state), the settings wait for it before building
// the remote sections. One per process; a whole-game reload keeps it.
struct SdkStartup {
    static inline bool initialized = false;
};

}  // namespace Tundralis
