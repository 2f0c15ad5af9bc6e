/*
 * Connects the HUD's craft button to the distant craft window in two steps. The host call turns a
 * group name into a CraftersGroupId and asks the running state's facade to show the screen. The
 * facade then runs the opener registered here, which resolves the group's settings and crafters,
 * builds the view model and shows the window. Registration must therefore come before the first
 * request.
 */
#include "hud/crafters/DistantNpcCraftScreen.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/CraftersGroupId.h"
#include "crafting/ICrafterNPC.h"
#include "crafting/ICrafterWindows.h"
#include "crafting/MultiCrafter.h"
#include "framework/EnumTraits.h"
#include "hud/HolderModels.h"
#include "hud/INpcLook.h"
#include "hud/crafters/DistantNpcInteractionCraftWindow.h"
#include "hud/crafters/DistantNpcInteractionCraftWindowViewModel.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/windows/SharedWorldWindows.h"
#include "platform/core/FieldReader.h"
#include "platform/core/HostCalls.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "spine/root/Game.h"
#include "spine/root/GameStateBase.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

namespace {

// The HUD's craft button: the running state's facade opens the screen for the group.
void ShowDistantNpcCraftWindowCall(const Engine::FieldReader& args) {
    const std::string name = args.String("group", "Mechanic");
    CraftersGroupId group = CraftersGroupId::None;
    // Tells a name that matched no member apart from one that matched; a name that resolves to
    // None is refused as well.
    bool known = false;
    for (const auto& member : Brask::EnumTraits<CraftersGroupId>::Members)
        if (member.name == name) {
            group = member.value;
            known = true;
        }
    if (!known || group == CraftersGroupId::None) {
        Engine::Log::Error("Call ShowDistantNpcCraftWindow skipped: unknown crafter group '" + name + "'");
        return;
    }
    // The first game whose state has a facade takes the request, and the return keeps a second one
    // from opening the screen again.
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent())
        for (Game* game : runtime->FindObjectsOfType<Game>())
            if (GameStateBase* state = game->GetState())
                if (auto* facade = state->Get<UIFacadeModel>(true)) {
                    // The group must be wrapped as a CraftersGroupId, since the opener casts to
                    // exactly that type; an int, for example, would be ignored and Mechanic opened
                    // instead.
                    facade->Show(UIFacadeScreen::DistantNpcCraft, {"", std::any(group)});
                    return;
                }
    Engine::Log::Error("Call ShowDistantNpcCraftWindow skipped: no gameplay state with a UI facade is running");
}

}  // namespace

void RegisterDistantNpcCraftScreen() {
    Engine::HostCalls::Register("ShowDistantNpcCraftWindow", ShowDistantNpcCraftWindowCall);
    UIFacadeScreenOpener opener;
    opener.show = [](IModelsHolder& models, UIFacadeModel& facade, const UIFacadeRequest& request) {
        CraftersGroupId groupId = CraftersGroupId::Mechanic;
        // The pointer form of any_cast yields null for an empty or differently typed argument
        // instead of throwing, so the default group stays.
        if (const auto* asked = std::any_cast<CraftersGroupId>(&request.arguments)) groupId = *asked;
        Brask::UICore::UIModel* ui = SharedWorldWindows::UIModelOf(models);
        const CraftModel* crafts = FindHolderModel<CraftModel>(models);
        if (ui == nullptr || crafts == nullptr) {
            Engine::Log::Warning("[UIFacadeModel] DistantNpcInteractionCraftWindow not opened: the state has no crafting or no UI");
            return;
        }
        // Resolved before anything is shown, so an unknown group leaves the screen as it was.
        const CraftersGroupSettings* group = crafts->Settings().GetCraftersGroup(groupId);
        if (group == nullptr) {
            Engine::Log::Warning("[UIFacadeModel] DistantNpcInteractionCraftWindow not opened: no crafter group " +
                                 std::string(Brask::EnumName(groupId)));
            return;
        }
        std::vector<ICrafterNPC*> crafters;
        // Copied one by one because a vector of MultiCrafter pointers does not convert to a vector
        // of ICrafterNPC pointers. The order is kept, and it matters: the view model uses the
        // first crafter of each type.
        for (MultiCrafter* crafter : crafts->GetNpcCrafters(group->SettingsAsset())) crafters.push_back(crafter);
        // The facade doubles as the window opener, so the craft and trade taps come back to it for
        // the next window.
        auto viewModel = std::make_shared<DistantNpcInteractionCraftWindowViewModel>(
            ui, static_cast<ICrafterWindows*>(&facade), group->Settings<INpcLook>(), crafters);
        // The lambda holds its own share of the view model, which keeps it alive until Init even
        // if the callback runs after this opener has returned. With a null window that share is
        // simply released.
        ui->ShowWindow<DistantNpcInteractionCraftWindow>(
            Brask::UICore::ShowInHierarchyStrategy::OnTop,
            [viewModel](DistantNpcInteractionCraftWindow* window) {
                if (window != nullptr) window->Init(viewModel);
            });
    };
    // A state without a UI counts as not having the window open.
    opener.isOnStackOrQueued = [](IModelsHolder& models) {
        Brask::UICore::UIModel* ui = SharedWorldWindows::UIModelOf(models);
        return ui != nullptr && ui->HasWindow<DistantNpcInteractionCraftWindow>();
    };
    // The opener is moved away here, so both callbacks have to be set before this line.
    UIFacadeModel::RegisterScreen(UIFacadeScreen::DistantNpcCraft, std::move(opener));
}

}  // namespace Tundralis::UI
