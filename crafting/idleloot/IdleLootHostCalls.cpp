/*
 * Lets the host claim or start an idle-loot group by name. Both handlers take the same path: read
 * the group from the call's arguments, find the idle-loot model of the running game state, then
 * hand the change over to IdleLootClaims or the model. A step that fails ends the call before that
 * handover. The handlers can be reached only after RegisterIdleLootHostCalls has run.
 */
#include "crafting/idleloot/IdleLootHostCalls.h"

#include <optional>
#include <string>

#include "crafting/idleloot/IItemsPanelFlights.h"
#include "crafting/idleloot/IdleLootClaims.h"
#include "crafting/idleloot/IdleLootGenerator.h"
#include "crafting/idleloot/IdleLootGeneratorsGroupSerializable.h"
#include "crafting/idleloot/IdleLootModel.h"
#include "framework/BraskLogger.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/HostCalls.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/root/Game.h"
#include "spine/root/GameStateBase.h"

namespace Tundralis {

namespace {

// Takes the first Game that has a state, so one without a state is passed over. Null when no
// runtime is current or no Game has a state.
GameStateBase* RunningState() {
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent())
        for (Game* game : runtime->FindObjectsOfType<Game>())
            if (GameStateBase* state = game->GetState()) return state;
    return nullptr;
}

// As the windows reach it: the current state's own model; null (logged) when there is none.
IdleLootModel* RunningIdleLoot(const std::string& call) {
    if (GameStateBase* state = RunningState())
        if (auto* idle = state->Get<IdleLootModel>(true)) return idle;
    Brask::BraskLogger::LogError("Call " + call + " skipped: no gameplay state with idle loot is running");
    return nullptr;
}

// Found by interface: the first model of the running state that implements IItemsPanelFlights.
// Null when none does, and ClaimIdleLoot passes that null on.
IItemsPanelFlights* Flights() {
    if (GameStateBase* state = RunningState())
        for (IModel* model : state->EnumerateModels())
            if (auto* flights = dynamic_cast<IItemsPanelFlights*>(model)) return flights;
    return nullptr;
}

void ClaimIdleLoot(const Engine::FieldReader& args) {
    IdleLootGeneratorGroupId group{};
    if (!IdleLootClaims::ReadGroup(args.String("group"), "ClaimIdleLoot", group)) return;
    IdleLootModel* idle = RunningIdleLoot("ClaimIdleLoot");
    if (idle == nullptr) return;
    // The icons leave from the group's first generator in the scene.
    std::optional<glm::vec3> origin;
    // When the scene holds no generator of the group, origin stays empty and the claim is still
    // requested.
    for (IdleLootGenerator* generator : SceneObjectsRegistry::GetAllConfigurable<IdleLootGenerator>()) {
        const IdleLootGeneratorGroupSettings* settings = idle->Settings().GetGroup(generator->Id());
        if (settings != nullptr && settings->_id == group) {
            origin = generator->GetGameObject()->GetTransform().GetPosition();
            break;
        }
    }
    // The lambda holds its own copy of origin, so it stays valid after this function returns; it
    // gives the same point for every item.
    IdleLootClaims::ClaimWithFlights(*idle, group, Flights(), [origin](ItemId) { return origin; });
}

void StartIdleLoot(const Engine::FieldReader& args) {
    IdleLootGeneratorGroupId group{};
    if (!IdleLootClaims::ReadGroup(args.String("group"), "StartIdleLoot", group)) return;
    IdleLootModel* idle = RunningIdleLoot("StartIdleLoot");
    if (idle == nullptr) return;
    // A cycle is started only after its claim: restarting a running or full
    // one would throw away what it holds.
    const IdleLootGeneratorsGroupSerializable* record = idle->GetGeneratorGroup(group);
    if (record == nullptr) {
        Brask::BraskLogger::LogError("Call StartIdleLoot skipped: the idle-loot group '" + args.String("group") +
                                     "' is not unlocked");
        return;
    }
    if (!record->IsClaimed()) {
        // The done flag is set by the model's update, so a cycle that ran out since the last
        // update is not flagged yet; comparing its done time with now reports that one as full
        // too.
        const bool full = record->IsDone() || record->DoneTime() <= IdleLootModel::Now();
        Brask::BraskLogger::LogError("Call StartIdleLoot skipped: the idle-loot group '" + args.String("group") +
                                     "' is " + (full ? "full" : "running") + " and not claimed");
        return;
    }
    idle->StartGenerating(group);
}

}  // namespace

void RegisterIdleLootHostCalls() {
    Engine::HostCalls::Register("ClaimIdleLoot", ClaimIdleLoot);
    Engine::HostCalls::Register("StartIdleLoot", StartIdleLoot);
}

}  // namespace Tundralis
