#pragma once

namespace Tundralis {

// The spawn system switched off and on around cinematics (EntitiesSpawnModel
// implements it): off disables every spawn resolver.
class IEntitiesSpawnSwitch {
public:
    virtual ~IEntitiesSpawnSwitch() = default;
    virtual void SetEnabled(bool enabled) = 0;
};

}  // namespace Tundralis
