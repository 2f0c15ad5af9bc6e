/*
 * Lets the host drive object upgrades and perk purchases by name. A call first checks its
 * arguments and throws std::invalid_argument for a bad one; then it looks up the running model,
 * and when that is missing it logs an error and does nothing. The models do the actual work, so
 * these functions only translate names, pick the model and, for applied items, take the payment
 * from the inventory.
 */
#include "upgrades/UpgradesHostCalls.h"

#include <stdexcept>
#include <string>

#include "framework/BraskLogger.h"
#include "items/inventory/InventoryModel.h"
#include "items/inventory/ResourceMovementSource.h"
#include "platform/core/FieldReader.h"
#include "platform/core/HostCalls.h"
#include "platform/core/Runtime.h"
#include "spine/root/Game.h"
#include "spine/root/GameStateBase.h"
#include "spine/root/PersistentModelsHolder.h"
#include "upgrades/UpgradableObjectsModel.h"
#include "upgrades/perks/PerksModel.h"
#include "upgrades/perks/PerksSettings.h"

namespace Tundralis {

namespace {

UpgradableObjectId ReadObject(const Engine::FieldReader& args) {
    const std::string name = args.String("object");
    UpgradableObjectId id = UpgradableObjectId::None;
    // None is refused even when it parses, so callers get an id that names a real object.
    if (!TryParseUpgradableObjectId(name, id) || id == UpgradableObjectId::None)
        throw std::invalid_argument("unknown upgradable object '" + name + "'");
    return id;
}

// The current state's own model; null (logged) when there is none.
UpgradableObjectsModel* RunningObjects(const std::string& call) {
    // The first game whose current state yields the model wins. A missing runtime, game, state or
    // model falls through to the log below.
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent())
        for (Game* game : runtime->FindObjectsOfType<Game>())
            if (GameStateBase* state = game->GetState())
                if (auto* objects = state->Get<UpgradableObjectsModel>(true)) return objects;
    Brask::BraskLogger::LogError("Call " + call + " skipped: no gameplay state with upgradable objects is running");
    return nullptr;
}

// As the apply-items cell: the held items go to the object, and leave the
// inventory only once the object has recorded them.
void ApplyUpgradeItems(const Engine::FieldReader& args) {
    // All arguments are read before the model is looked up, so a wrong name or amount throws even
    // while no gameplay is running.
    const UpgradableObjectId id = ReadObject(args);
    const std::string itemName = args.String("item");
    ItemId item{};
    // A name that parses is still refused if it gives Undefined or an item without a name.
    if (!TryParseItemId(itemName, item) || item == ItemId::Undefined || ItemIdName(item).empty())
        throw std::invalid_argument("unknown item '" + itemName + "'");
    // An absent amount falls back to 0 and is then rejected by the check below, so the caller has
    // to state it.
    const int amount = args.Int("amount", 0);
    if (amount < 1) throw std::invalid_argument("amount " + std::to_string(amount) + " is below 1");
    UpgradableObjectsModel* objects = RunningObjects("ApplyUpgradeItems");
    if (objects == nullptr) return;
    InventoryModel* inventory = objects->Inventory();
    // All or nothing: with 3 held and an amount of 5, the call is logged and neither the object
    // nor the inventory changes.
    if (inventory == nullptr || !inventory->HasEnough(item, amount)) {
        Brask::BraskLogger::LogError("Call ApplyUpgradeItems skipped: too few " + ItemIdText(item));
        return;
    }
    // When the object refuses the item, the inventory keeps it. The source text ends with the
    // object's name, which tells one object's spending from another's.
    if (objects->ApplyItem(id, ItemTypeAmountPair(item, amount)))
        inventory->Remove(item, amount, std::string(ResourceMovementSource::UpgradeObject) + UpgradableObjectIdName(id));
}

void UpgradeObject(const Engine::FieldReader& args) {
    const UpgradableObjectId id = ReadObject(args);
    if (UpgradableObjectsModel* objects = RunningObjects("UpgradeObject")) objects->Upgrade(id);
}

void ConfirmUpgrade(const Engine::FieldReader& args) {
    const UpgradableObjectId id = ReadObject(args);
    if (UpgradableObjectsModel* objects = RunningObjects("ConfirmUpgrade")) objects->ConfirmUpgrade(id);
}

// As the perk window's buy: the tier's next perk, paid from the inventory.
void UnlockPerk(const Engine::FieldReader& args) {
    const std::string name = args.String("tier");
    // Only a starting value; `known` decides whether a tier was matched, so an unknown name cannot
    // buy a Primary perk.
    PerkTierType tier = PerkTierType::Primary;
    bool known = false;
    for (PerkTierType candidate : PerksModel::AllTierTypes())
        if (PerkTierTypeName(candidate) == name) {
            tier = candidate;
            known = true;
        }
    if (!known) throw std::invalid_argument("unknown perk tier '" + name + "'");
    PerksModel* perks = nullptr;
    // Stops at the first holder that has the perks; if none has, the pointer ends up null and the
    // call is skipped.
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent())
        for (PersistentModelsHolder* holder : runtime->FindObjectsOfType<PersistentModelsHolder>())
            if ((perks = holder->Get<PerksModel>(true)) != nullptr) break;
    if (perks == nullptr) {
        Brask::BraskLogger::LogError("Call UnlockPerk skipped: the perks are not loaded");
        return;
    }
    // The next perk is found from the last unlocked level of the same tier. A tier with no further
    // perk and a refused unlock end in the same log line.
    const Perk* next = perks->GetNextPerkOfSameTier(perks->GetLastUnlockedPerkLevel(tier), tier);
    if (next == nullptr || !perks->TryUnlockPerk(*next))
        Brask::BraskLogger::LogError("Call UnlockPerk skipped: no " + name + " perk can be unlocked now");
}

}  // namespace

// The functions above are local to this source, so the names registered here are the only way for
// the host to reach them.
void RegisterUpgradesHostCalls() {
    Engine::HostCalls::Register("UnlockPerk", UnlockPerk);
    Engine::HostCalls::Register("ApplyUpgradeItems", ApplyUpgradeItems);
    Engine::HostCalls::Register("UpgradeObject", UpgradeObject);
    Engine::HostCalls::Register("ConfirmUpgrade", ConfirmUpgrade);
}

}  // namespace Tundralis
