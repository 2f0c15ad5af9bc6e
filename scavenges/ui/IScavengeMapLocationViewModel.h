#pragma once

#include <string>
#include <vector>

#include "framework/IDisposable.h"

namespace Tundralis {

// One place of the scavenge map: a scavenge location or a loot-delivery contact.
class IScavengeMapLocationViewModel : public Brask::IDisposable {
public:
    ~IScavengeMapLocationViewModel() override = default;
    virtual const std::string& LocationIcon() const = 0;
    virtual const std::string& LocationTitle() const = 0;
    virtual const std::string& LevelString() const = 0;
    virtual const std::vector<std::string>& ItemsSprites() const = 0;
    virtual bool IsUnlocked() const = 0;
    // Empty for none.
    virtual const std::string& NpcIcon() const = 0;
    virtual void HandleButtonClick() = 0;
};

}  // namespace Tundralis
