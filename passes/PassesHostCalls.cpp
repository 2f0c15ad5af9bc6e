/*
 * Lets the host claim pass and mission rewards and open their windows by name. A claim handler
 * checks its arguments first, then finds the loaded model through the current runtime and calls
 * it. A bad argument or a model not yet loaded ends in an exception, while a claim the model turns
 * down is only logged.
 */
#include "passes/PassesHostCalls.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "framework/BraskLogger.h"
#include "framework/EnumTraits.h"
#include "passes/BattlePassModel.h"
#include "passes/DailyMissionsModel.h"
#include "passes/ScavengePassModel.h"
#include "platform/core/FieldReader.h"
#include "platform/core/HostCalls.h"
#include "platform/core/Runtime.h"
#include "spine/root/PersistentModelsHolder.h"

namespace Tundralis {

namespace {

// Searches the holders of the current runtime and returns the first model of type M that is
// loaded. Callers need no null check: without a runtime, a holder or a loaded model it throws, and
// name serves just for that message.
template <typename M>
M& PassesHostModel(const char* name) {
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent())
        for (PersistentModelsHolder* holder : runtime->FindObjectsOfType<PersistentModelsHolder>())
            if (M* model = holder->Get<M>(true); model != nullptr && model->IsLoaded()) return *model;
    throw std::runtime_error(std::string("the ") + name + " is not loaded yet");
}

// A refused claim is the game's answer, not a broken script: it is logged and the run goes on.
void PassesHostRefused(const std::string& what) { Brask::BraskLogger::LogWarning(what + " cannot be claimed now"); }

void ClaimDailyMission(const Engine::FieldReader& args) {
    const std::string name = args.String("type");
    std::optional<DailyMissionType> type;
    for (const auto& member : Brask::EnumTraits<DailyMissionType>::Members)
        if (member.name == name) type = member.value;
    if (!type) throw std::invalid_argument("unknown daily mission type '" + name + "'");
    if (!PassesHostModel<DailyMissionsModel>("daily missions model").TryClaimMission(*type))
        PassesHostRefused("The daily mission " + name);
}

void ClaimDailyMilestone(const Engine::FieldReader& args) {
    // A missing index becomes -1 and is refused below, so it cannot pass for milestone 0.
    const int index = args.Int("index", -1);
    if (index < 0) throw std::invalid_argument("index must be 0 or more");
    if (!PassesHostModel<DailyMissionsModel>("daily missions model").TryClaimMilestone(index))
        PassesHostRefused("The daily milestone " + std::to_string(index));
}

void ClaimPassStage(const Engine::FieldReader& args) {
    const std::string pass = args.String("pass");
    // The tier may be left out and is then 0, but the stage must be given: stage 2 alone asks for
    // stage 2 of tier 0, while tier 1 alone throws.
    const int tier = args.Int("tier", 0);
    const int stage = args.Int("stage", -1);
    if (tier < 0 || stage < 0) throw std::invalid_argument("tier and stage must be 0 or more");
    // Both passes share the base's TryClaimStage, so one pointer serves either; the last branch
    // throws, so it is never null after the chain.
    PassModelBase* model = nullptr;
    if (pass == "BattlePass") model = &PassesHostModel<BattlePassModel>("battle pass model");
    else if (pass == "ScavengePass") model = &PassesHostModel<ScavengePassModel>("scavenge pass model");
    else throw std::invalid_argument("unknown pass '" + pass + "' (BattlePass or ScavengePass)");
    if (!model->TryClaimStage(tier, stage))
        PassesHostRefused("The " + pass + " stage " + std::to_string(stage) + " of tier " + std::to_string(tier));
}

void ShowBattlePassWindow(const Engine::FieldReader&) {
    PassesHostModel<BattlePassModel>("battle pass model").ShowBattlePassWindow();
}

void ShowScavengePassWindow(const Engine::FieldReader&) {
    PassesHostModel<ScavengePassModel>("scavenge pass model").ShowWindow();
}

void ShowDailyMissionsWindow(const Engine::FieldReader&) {
    PassesHostModel<DailyMissionsModel>("daily missions model").ShowWindow();
}

}  // namespace

// The host calls by these texts, so renaming one breaks its callers.
void RegisterPassesHostCalls() {
    Engine::HostCalls::Register("ClaimDailyMission", ClaimDailyMission);
    Engine::HostCalls::Register("ClaimDailyMilestone", ClaimDailyMilestone);
    Engine::HostCalls::Register("ClaimPassStage", ClaimPassStage);
    Engine::HostCalls::Register("ShowBattlePassWindow", ShowBattlePassWindow);
    Engine::HostCalls::Register("ShowScavengePassWindow", ShowScavengePassWindow);
    Engine::HostCalls::Register("ShowDailyMissionsWindow", ShowDailyMissionsWindow);
}

}  // namespace Tundralis
