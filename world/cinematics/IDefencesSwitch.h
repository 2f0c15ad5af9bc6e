#pragma once

namespace Tundralis {

// The base defences switched off and on around cinematics (DefencesModel
// implements it): off deactivates each defence NPC's view.
class IDefencesSwitch {
public:
    virtual ~IDefencesSwitch() = default;
    virtual void SetEnabled(bool enabled) = 0;
};

}  // namespace Tundralis
