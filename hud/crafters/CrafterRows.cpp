/*
 * Connects crafter windows to what opens them: world-window rows for crafters the player meets,
 * type names for the registry and screens for the facade. One template serves both rows, with
 * window, view model and a crafter-type test as parameters. A row's matches and start both go
 * through CrafterOf, so they agree on which interactables belong to it. RegisterCrafterWindowTypes
 * also calls RegisterCrafterRows, so calling both would register the rows twice.
 */
#include "hud/crafters/CrafterRows.h"

#include <memory>
#include <utility>

#include "crafting/MultiCrafter.h"
#include "hud/crafters/BigCrafterCraftingSlotView.h"
#include "hud/crafters/BigCrafterPromptGoWindow.h"
#include "hud/crafters/BigCrafterScreen.h"
#include "hud/crafters/BigCrafterWindow.h"
#include "hud/crafters/BigCrafterWindowItemView.h"
#include "hud/crafters/CrafterCompactGoWindow.h"
#include "hud/crafters/CrafterCompactGoWindowViewModel.h"
#include "hud/crafters/CrafterGoWindow.h"
#include "hud/crafters/CrafterGoWindowItemCompactView.h"
#include "hud/crafters/CrafterGoWindowItemsCompactView.h"
#include "hud/crafters/CrafterGoWindowItemsView.h"
#include "hud/crafters/CrafterGoWindowViewModel.h"
#include "hud/crafters/CrafterPromptGoWindow.h"
#include "hud/crafters/CrafterScreen.h"
#include "hud/crafters/CrafterWindow.h"
#include "hud/crafters/CrafterWindowContext.h"
#include "hud/crafters/CrafterWindowItemLockedView.h"
#include "hud/crafters/CrafterWindowItemView.h"
#include "hud/crafters/CrafterWindowsSupport.h"
#include "hud/crafters/DistantNpcCraftScreen.h"
#include "hud/crafters/DistantNpcInteractionCraftWindow.h"
#include "hud/worldwindows/WorldWindowRow.h"
#include "hud/worldwindows/WorldWindowsModel.h"
#include "platform/core/TypeRegistry.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

namespace {

using Gameplay::IInteractable;

// A free function, so that it fits the Kind template parameter just as IsFullKind does.
bool IsCompactKind(CrafterType type) { return WorldWindowsModel::IsCompactWindowCrafter(type); }

// Every crafter that is neither compact nor handled by a window of its own (the thermo-suit station).
bool IsFullKind(CrafterType type) {
    // Excluding the compact types keeps the two rows disjoint: no crafter can match both.
    return !WorldWindowsModel::IsCompactWindowCrafter(type) && !WorldWindowsModel::IsCustomHandledCrafter(type);
}

// Gives the interactable as a crafter of the wanted kind, or null. The cast comes first, so Kind
// is never asked about something that is no MultiCrafter. As Kind is a template argument, each row
// gets its own function with nothing captured.
template <bool (*Kind)(CrafterType)>
MultiCrafter* CrafterOf(IInteractable& interactable) {
    auto* crafter = dynamic_cast<MultiCrafter*>(&interactable);
    return crafter != nullptr && Kind(crafter->CrafterType()) ? crafter : nullptr;
}

// The crafter's window of the row's kind, unless one shows there already.
template <typename Window, typename ViewModel, bool (*Kind)(CrafterType)>
WorldWindowStart StartInteractionWithCrafter(IInteractable& i, IModelsHolder& models) {
    MultiCrafter* crafter = CrafterOf<Kind>(i);
    CrafterWindowContext c = CrafterWindowContext::Of(models);
    Brask::UICore::UIOwner* owner = crafter != nullptr ? CrafterOwnerOf(*crafter) : nullptr;
    // A null crafter leaves owner null, so this test also covers the dereference below. Only a
    // window of this row's type blocks a new one.
    if (c.ui == nullptr || owner == nullptr || c.crafts == nullptr || c.inventory == nullptr ||
        c.ui->WorldObjectHasWindow<Window>(owner))
        return WorldWindowStart::Nothing;
    // Built at once: it follows the crafter from the moment the player walks in.
    auto viewModel = std::make_shared<ViewModel>(c, *crafter);
    // The lambda shares ownership of the view model, which keeps it alive until the window is
    // initialised.
    c.ui->ShowWorldWindow<Window>(owner, [viewModel](Window* window) { window->Init(viewModel); });
    return WorldWindowStart::Shown;
}

template <typename Window, typename ViewModel, bool (*Kind)(CrafterType)>
WorldWindowRowFiller CrafterRow() {
    WorldWindowRowFiller filler;
    filler.matches = [](IInteractable& i) { return CrafterOf<Kind>(i) != nullptr; };
    // start tests the kind again itself, so it returns Nothing for an interactable of another kind
    // even if matches was not asked first.
    filler.start = StartInteractionWithCrafter<Window, ViewModel, Kind>;
    return filler;
}

}  // namespace

void RegisterCrafterRows() {
    RegisterWorldWindowRow(8, CrafterRow<CrafterCompactGoWindow, CrafterCompactGoWindowViewModel, IsCompactKind>());
    RegisterWorldWindowRow(10, CrafterRow<CrafterGoWindow, CrafterGoWindowViewModel, IsFullKind>());
}

void RegisterCrafterWindowTypes(Engine::TypeRegistry& types) {
    // The names are plain strings, separate from the C++ types: renaming a class does not change
    // its registered name, so each pair must be kept in step by hand.
    types.Register<CrafterWindowItemView>("Tundralis.UI.CrafterWindowItemView");
    types.Register<CrafterGoWindowItemCompactView>("Tundralis.UI.CrafterGoWindowItemCompactView");
    types.Register<CrafterGoWindowItemsCompactView>("Tundralis.UI.CrafterGoWindowItemsCompactView");
    types.Register<CrafterGoWindowItemsView>("Tundralis.UI.CrafterGoWindowItemsView");
    types.Register<CrafterGoWindow>("Tundralis.UI.CrafterGoWindow");
    types.Register<CrafterCompactGoWindow>("Tundralis.UI.CrafterCompactGoWindow");
    types.Register<CrafterWindow>("Tundralis.UI.CrafterWindow");
    types.Register<DistantNpcInteractionCraftWindow>("Tundralis.UI.DistantNpcInteractionCraftWindow");
    types.Register<CrafterWindowItemLockedView>("Tundralis.UI.CrafterWindowItemLockedView");
    types.Register<CrafterPromptGoWindow>("Tundralis.UI.CrafterPromptGoWindow");
    types.Register<BigCrafterPromptGoWindow>("Tundralis.UI.BigCrafterPromptGoWindow");
    types.Register<BigCrafterCraftingSlotView>("Tundralis.UI.BigCrafterCraftingSlotView");
    types.Register<BigCrafterWindowItemView>("Tundralis.UI.BigCrafterWindowItemView");
    types.Register<BigCrafterWindow>("Tundralis.UI.BigCrafterWindow");
    // Rows and screens come after the types, so the window types above are registered before a row
    // or screen can ask for them.
    RegisterCrafterRows();
    RegisterCrafterScreen();
    RegisterBigCrafterScreen();
    RegisterDistantNpcCraftScreen();
}

}  // namespace Tundralis::UI
