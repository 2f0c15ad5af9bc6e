#pragma once

namespace Tundralis {

// Whether a scavenge is running.
class IScavengeActivity {
public:
    virtual ~IScavengeActivity() = default;

    virtual bool IsScavengeActive() const = 0;
};

}  // namespace Tundralis
