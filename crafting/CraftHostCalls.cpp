/*
 * Lets the host start, claim and stop crafts by name. A call reads its arguments, finds the
 * CraftModel of the running gameplay state and passes the work on; a bad argument or the lack of a
 * model ends it before anything changes. StartCraft also checks the stock here, since the model's
 * own start removes the ingredients without such a check.
 */
#include "crafting/CraftHostCalls.h"

#include <string>

#include "crafting/CraftModel.h"
#include "crafting/Workshop.h"
#include "framework/BraskLogger.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/FieldReader.h"
#include "platform/core/HostCalls.h"
#include "platform/core/Runtime.h"
#include "spine/root/Game.h"
#include "spine/root/GameStateBase.h"

namespace Tundralis {

namespace {

// As the windows reach it: the current state's own model; null (logged) when there is none.
CraftModel* RunningCrafts(const std::string& call) {
    // Looked up anew on each call, so the answer follows a change of state. The first game whose
    // state holds a CraftModel is taken.
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent())
        for (Game* game : runtime->FindObjectsOfType<Game>())
            if (GameStateBase* state = game->GetState())
                if (auto* crafts = state->Get<CraftModel>(true)) return crafts;
    Brask::BraskLogger::LogError("Call " + call + " skipped: no gameplay state with crafting is running");
    return nullptr;
}

// Matches the exact member name, upper and lower case included. The output is written on success
// alone, so callers must stop on false.
bool ReadWorkshop(const Engine::FieldReader& args, const std::string& call, WorkshopId& workshop) {
    const std::string name = args.String("workshop");
    for (const auto& member : Brask::EnumTraits<WorkshopId>::Members)
        if (member.name == name) {
            workshop = member.value;
            return true;
        }
    Brask::BraskLogger::LogError("Call " + call + " skipped: unknown workshop '" + name + "'");
    return false;
}

// The craft window's start: only with every instantly required item in hand.
void StartCraft(const Engine::FieldReader& args) {
    WorkshopId workshop{};
    if (!ReadWorkshop(args, "StartCraft", workshop)) return;
    const std::string itemName = args.String("item");
    ItemId item{};
    // A text may parse and still name no usable item, so Undefined and ids without a name are
    // turned away too.
    if (!TryParseItemId(itemName, item) || item == ItemId::Undefined || ItemIdName(item).empty()) {
        Brask::BraskLogger::LogError("Call StartCraft skipped: unknown item '" + itemName + "'");
        return;
    }
    const int count = args.Int("count", 1);
    if (count < 1) {
        Brask::BraskLogger::LogError("Call StartCraft skipped: count " + std::to_string(count) + " is below 1");
        return;
    }
    CraftModel* crafts = RunningCrafts("StartCraft");
    if (crafts == nullptr) return;
    const ItemCraftSettings* recipe = crafts->Settings().Get(item, false);
    if (recipe == nullptr) return;
    // Checked for the whole batch: 3 per unit at count 4 needs 12 in hand, the amount the model's
    // start will take out.
    for (const ItemCraftRequirement& requirement : recipe->Requirements().InstantlyRequiredItems())
        if (!crafts->Inventory().HasEnough(requirement.Id, requirement.Amount * count)) {
            Brask::BraskLogger::LogError("Call StartCraft skipped: too few " + ItemIdText(requirement.Id));
            return;
        }
    crafts->StartCraft(workshop, item, count);
}

// As the workshop's world window claims: icons fly from the scene workshop, except at the tool workbenches.
void ClaimCraftResult(const Engine::FieldReader& args) {
    WorkshopId workshop{};
    if (!ReadWorkshop(args, "ClaimCraftResult", workshop)) return;
    CraftModel* crafts = RunningCrafts("ClaimCraftResult");
    if (crafts == nullptr) return;
    const PhysicalWorkshop* physical = crafts->GetPhysicalWorkshop(workshop);
    // Without a scene workshop the view stays null, and the claim goes through without flying
    // icons.
    const Workshop* view = physical != nullptr ? physical->WorkshopView.Get() : nullptr;
    const bool drop = workshop != WorkshopId::Workbench_Axe && workshop != WorkshopId::Workbench_Shovel;
    crafts->ClaimCraftResult(workshop, drop, view);
}

void StopCraft(const Engine::FieldReader& args) {
    WorkshopId workshop{};
    if (!ReadWorkshop(args, "StopCraft", workshop)) return;
    if (CraftModel* crafts = RunningCrafts("StopCraft")) crafts->StopCraft(workshop);
}

}  // namespace

void RegisterCraftHostCalls() {
    Engine::HostCalls::Register("StartCraft", StartCraft);
    Engine::HostCalls::Register("ClaimCraftResult", ClaimCraftResult);
    Engine::HostCalls::Register("StopCraft", StopCraft);
}

}  // namespace Tundralis
