#pragma once

#include <string>

namespace Tundralis {

// How an NPC is shown in the windows: its display name and portrait. The
// NPC's display asset implements it; the windows read a crafter's asset
// through it.
class INpcLook {
public:
    virtual ~INpcLook() = default;
    virtual const std::string& Name() const = 0;
    virtual const std::string& Portrait() const = 0;
};

}  // namespace Tundralis
