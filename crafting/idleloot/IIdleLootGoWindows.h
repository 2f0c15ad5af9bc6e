#pragma once

namespace Tundralis {

class IdleLootGenerator;
class IdleLootModel;

// Shows the go window over an unlocked generator (the idle-loot go windows implement it).
class IIdleLootGoWindows {
public:
    virtual ~IIdleLootGoWindows() = default;

    // Nothing when the generator's UI owner already holds one.
    virtual void ShowGoWindow(IdleLootModel& model, IdleLootGenerator& generator) = 0;
};

}  // namespace Tundralis
