#pragma once

namespace Tundralis::Gameplay {

// The companions switched off and on around cinematics (CompanionsSpawnModel
// implements it): off hides each companion's renderers and stops its behaviour tree.
class ICompanionsSpawnSwitch {
public:
    virtual ~ICompanionsSpawnSwitch() = default;
    virtual void SetEnabled(bool enabled) = 0;
};

}  // namespace Tundralis::Gameplay
