/*
 * Reports claimed daily missions and the progress of the battle and scavenge passes. The missions
 * model drives the topic; Listen fetches the two pass models from the same state and skips one
 * that is absent. ListenToPass serves both, with a label that tells their lines apart.
 */
#include "app/PassesTopic.h"

#include <string>

#include "app/StateModelTopicFind.h"
#include "items/ItemId.h"
#include "passes/BattlePassModel.h"
#include "passes/DailyMissionsModel.h"
#include "passes/ScavengePassModel.h"

namespace Tundralis::Host {

template class StateModelTopic<DailyMissionsModel>;

void PassesTopic::Listen(DailyMissionsModel& missions, GameStateBase& state) {
    Keep(Engine::Subscription(missions.MissionClaimed(), [this, alive = Alive()](const std::string& name,
                                                                                 const std::string& type, int tokens) {
        if (alive) Print("mission claimed " + name + " " + type + " " + std::to_string(tokens));
    }));
    if (auto* battlePass = state.Get<BattlePassModel>(true)) ListenToPass(*battlePass, "battle pass");
    if (auto* scavengePass = state.Get<ScavengePassModel>(true)) {
        ListenToPass(*scavengePass, "scavenge pass");
        // Only the scavenge pass has this reward event, so it is subscribed here and not in the
        // shared ListenToPass.
        Keep(Engine::Subscription(scavengePass->RewardClaimed(), [this, alive = Alive()](ItemId skin) {
            if (alive) Print("scavenge pass bike skin " + ItemIdText(skin));
        }));
    }
}

void PassesTopic::ListenToPass(PassModelBase& pass, const char* name) {
    // The handlers outlive this call, so each captures its own copy of the label.
    const std::string label = name;
    // This lambda does not check Alive() itself; the PassChanged handler does so before calling
    // it. It reads the pass when it runs, so it prints the pass as changed, or "none" when there
    // is none.
    auto print = [this, &pass, label] {
        const auto& current = pass.CurrentPass();
        Print(label + " " + (current ? current->Id + " until " + std::to_string(current->EndTime) : std::string("none")));
    };
    // The pass as the state finds it, then each change.
    print();
    Keep(Engine::Subscription(pass.PassChanged, [print, alive = Alive()] {
        if (alive) print();
    }));
    Keep(Engine::Subscription(pass.StageClaimed, [this, label, alive = Alive()](int tier, int stage) {
        if (alive) Print(label + " claimed tier " + std::to_string(tier) + " stage " + std::to_string(stage));
    }));
}

}  // namespace Tundralis::Host
