#pragma once

namespace Tundralis {

// The crafter NPC that stands for a virtual workshop; the notice's tap opens
// its crafter window.
class ICrafterNPC {
public:
    virtual ~ICrafterNPC() = default;
};

}  // namespace Tundralis
