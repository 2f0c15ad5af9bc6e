/*
 * Registers the skip-time components, the factory of the skip-time windows and a host call that
 * buys one gem skip of an idle loot group. The host call needs no window: it finds the running
 * game state, builds a short-lived offer over the group, runs its gem path once and disposes it.
 */
#include "upgrades/skiptime/SkipTimeTypes.h"

#include <memory>
#include <string>

#include "crafting/idleloot/IdleLootClaims.h"
#include "crafting/idleloot/IdleLootModel.h"
#include "framework/BraskLogger.h"
#include "hud/facade/UIFacadeModel.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/FieldReader.h"
#include "platform/core/HostCalls.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "spine/root/Game.h"
#include "spine/root/GameStateBase.h"
#include "upgrades/skiptime/SkipIdleLootTimeViewModel.h"
#include "upgrades/skiptime/SkipTimeView.h"
#include "upgrades/skiptime/SkipTimeWindow.h"
#include "upgrades/skiptime/SkipTimeWindows.h"

namespace Tundralis {

namespace {

// Returns the first state found among the live games; null means there is no runtime, no game, or
// no game with a state.
GameStateBase* RunningState() {
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent())
        for (Game* game : runtime->FindObjectsOfType<Game>())
            if (GameStateBase* state = game->GetState()) return state;
    return nullptr;
}

// The offer's gem path over the group's cycle, as its price button runs it.
void SkipIdleLootForGems(const Engine::FieldReader& args) {
    IdleLootGeneratorGroupId group{};
    if (!IdleLootClaims::ReadGroup(args.String("group"), "SkipIdleLootForGems", group)) return;
    GameStateBase* state = RunningState();
    IdleLootModel* idle = state != nullptr ? state->Get<IdleLootModel>(true) : nullptr;
    InventoryModel* inventory = state != nullptr ? state->Get<InventoryModel>(true) : nullptr;
    if (idle == nullptr || inventory == nullptr) {
        Brask::BraskLogger::LogError("Call SkipIdleLootForGems skipped: no gameplay state with idle loot is running");
        return;
    }
    // The offer uses the group as its timer, so a missing group has to be refused before the offer
    // is built.
    if (idle->GetGeneratorGroup(group) == nullptr) {
        Brask::BraskLogger::LogError("Call SkipIdleLootForGems skipped: the group " + std::string(Brask::EnumName(group)) +
                                     " is not unlocked");
        return;
    }
    // Time and adverts stay null, so this offer neither ticks nor listens for adverts; one
    // purchase needs only the inventory and the price set during construction.
    SkipTimeOfferContext context;
    context.inventory = inventory;
    auto* facade = state->Get<UI::UIFacadeModel>(true);
    // The facade is captured as a plain pointer and may be null, in which case a short balance is
    // only logged.
    context.openGemsShop = [facade] {
        Brask::BraskLogger::Log("SkipIdleLootForGems: too few Gems, the shop opens on its gems category");
        if (facade != nullptr) facade->ShowShopWindow(UI::UIFacadeRequest{"OnTop", std::string("Gems")});
    };
    SkipIdleLootTimeViewModel offer(context, group, *idle);
    // If the group's timer has already run out, this takes no gems and skips nothing.
    offer.TrySkipChunkForGems();
    offer.Dispose();
}

}  // namespace

void RegisterSkipTimeTypes(Engine::TypeRegistry& types) {
    types.Register<SkipTimeView>("Tundralis.SkipTimeView");
    types.Register<SkipTimeWindow>("Tundralis.SkipTimeWindow");
    Engine::HostCalls::Register("SkipIdleLootForGems", SkipIdleLootForGems);
    UI::UIFacadeModel::RegisterSkipTimeWindows(
        [](IModelsHolder& models) { return std::make_unique<SkipTimeWindows>(models); });
}

}  // namespace Tundralis
