/*
 * Registers the NPC map with the engine and the UI facade. The host call finds a running game
 * state's facade and asks it for the map; the opener registered here gathers the context and shows
 * the window with a fresh view model. RegisterNpcMapTypes therefore has to run before the map is
 * first asked for.
 */
#include "scavenges/npcmap/NpcMapScreen.h"

#include <memory>

#include "hud/facade/UIFacadeModel.h"
#include "hud/windows/SharedWorldWindows.h"
#include "platform/core/FieldReader.h"
#include "platform/core/HostCalls.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "scavenges/npcmap/NpcCardView.h"
#include "scavenges/npcmap/NpcMapItemButtonView.h"
#include "scavenges/npcmap/NpcMapItemView.h"
#include "scavenges/npcmap/NpcMapWindow.h"
#include "scavenges/npcmap/NpcMapWindowViewModel.h"
#include "spine/root/Game.h"
#include "spine/root/GameStateBase.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

namespace {

// The HUD's NPC map button: the running state's facade opens the map.
void ShowNpcMapWindowCall(const Engine::FieldReader&) {
    // Games without a state and states without a facade are passed over. The first facade found
    // shows the map and ends the search, so the error below is logged only when there is none.
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent())
        for (Game* game : runtime->FindObjectsOfType<Game>())
            if (GameStateBase* state = game->GetState())
                if (auto* facade = state->Get<UIFacadeModel>(true)) {
                    facade->ShowNpcMapWindow();
                    return;
                }
    Engine::Log::Error("Call ShowNpcMapWindow skipped: no gameplay state with a UI facade is running");
}

}  // namespace

void RegisterNpcMapTypes(Engine::TypeRegistry& types) {
    Engine::HostCalls::Register("ShowNpcMapWindow", ShowNpcMapWindowCall);
    // The strings are the names the types are registered under, so they do not follow a rename of
    // the C++ class.
    types.Register<NpcMapItemButtonView>("Tundralis.UI.NpcMapItemButtonView");
    types.Register<NpcMapItemView>("Tundralis.UI.NpcMapItemView");
    types.Register<NpcMapWindow>("Tundralis.UI.NpcMapWindow");
    types.Register<NpcCardView>("Tundralis.UI.NpcCardView");
    UIFacadeScreenOpener opener;
    opener.show = [](IModelsHolder& models, UIFacadeModel& facade, const UIFacadeRequest&) {
        NpcMapContext c = NpcMapContext::Of(models);
        // Without a UI model the request is dropped, with no log entry.
        if (c.ui == nullptr) return;
        // The role buttons open their windows through the facade that opened the map.
        c.crafterWindows = &facade;
        // The context is captured by value, so the callback does not depend on this function's
        // locals. The pointers in it still have to be valid when the window is built.
        c.ui->ShowWindow<NpcMapWindow>(Brask::UICore::ShowInHierarchyStrategy::OnTop, [c](NpcMapWindow* window) {
            // Built when the window is: the map shows the story as it is at this moment.
            window->Init(std::make_shared<NpcMapWindowViewModel>(c));
        });
    };
    opener.isOnStackOrQueued = [](IModelsHolder& models) {
        Brask::UICore::UIModel* ui = SharedWorldWindows::UIModelOf(models);
        // A missing UI model counts as the map not being open.
        return ui != nullptr && ui->HasWindow<NpcMapWindow>();
    };
    UIFacadeModel::RegisterScreen(UIFacadeScreen::NpcMap, std::move(opener));
}

}  // namespace Tundralis::UI
