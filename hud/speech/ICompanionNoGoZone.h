#pragma once

namespace Tundralis::Gameplay {

// A zone the dog may not enter (CompanionNoGoZone): the avatar walking into
// it says that the dog will wait there.
class ICompanionNoGoZone {
public:
    virtual ~ICompanionNoGoZone() = default;
};

}  // namespace Tundralis::Gameplay
