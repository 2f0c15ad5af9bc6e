#pragma once

#include "app/StateModelTopic.h"

namespace Tundralis {
class DailyMissionsModel;
class PassModelBase;
}  // namespace Tundralis

namespace Tundralis::Host {

// "passes": the running passes when a state starts and each that starts or ends ("battle pass <guid> until
// <unix time>", "scavenge pass none"),
// each stage claimed ("battle pass claimed tier <t> stage <s>"), the scavenge pass's bike skin ("scavenge
// pass bike skin <item>") and each daily mission claimed ("mission claimed <name> <type> <tokens>").
class PassesTopic : public StateModelTopic<DailyMissionsModel> {
private:
    void Listen(DailyMissionsModel& missions, GameStateBase& state) override;
    void ListenToPass(PassModelBase& pass, const char* name);
};

}  // namespace Tundralis::Host
