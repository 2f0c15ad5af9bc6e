#pragma once

namespace Tundralis {

// A scene part told when the level visual that lists it is invoked.
class IUpgradableObjectLevelChangedComponent {
public:
    virtual ~IUpgradableObjectLevelChangedComponent() = default;
    virtual void UpgradableObjectLevelChanged() = 0;
};

}  // namespace Tundralis
