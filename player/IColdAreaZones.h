#pragma once

namespace Tundralis::Gameplay {

// Whether the player walks through a cold area zone now (ColdAreaZonesModel).
class IColdAreaZones {
public:
    virtual ~IColdAreaZones() = default;
    virtual bool IsInColdZone() const = 0;
};

}  // namespace Tundralis::Gameplay
