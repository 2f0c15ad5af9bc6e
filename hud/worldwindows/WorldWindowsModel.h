#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "crafting/CrafterType.h"
#include "framework/IDisposable.h"
#include "hud/worldwindows/WorldWindowRow.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "spine/models/IUpdateListener.h"
#include "spine/models/ModelBase.h"

namespace Brask::UICore {
class UIModel;
}

namespace Engine {
class Camera;
}

namespace Tundralis::Gameplay {
class CharacterInteractionModel;
class IGatheringTool;
class IInteractable;
namespace Tasks {
class Task;
}
}  // namespace Tundralis::Gameplay

namespace Tundralis {

class IGameplaySessionTasks;
class IModelsHolder;

namespace UI {

class IDestroyTaskWindows;

// Turns the avatar's interactions into world windows: the first row whose
// class matches the object opens its window (or waits, or does nothing); any
// other object starts and ends itself. A start that did not succeed waits and
// is tried again on the frame after the next task change or flare refresh
// (never while the game is paused: the state does not step the model then).
// At scene start the objects whose work still runs show their windows, and
// the current destroy task shows its marker when the remote setting allows.
class WorldWindowsModel final : public ModelBase, public Brask::IDisposable, public IUpdateListener {
public:
    static constexpr size_t WaitingCapacity = 8;
    // The crafters that get the compact prompt (row 8), in this order, and
    // those with a window of their own (row 9); any other crafter gets the
    // full window (row 10).
    static constexpr std::array<CrafterType, 4> AllowedCrafterTypesForCompactWindow{
        CrafterType::Trader, CrafterType::BigCrafter, CrafterType::WeaponTrader, CrafterType::BaseLevelUpgradesTrader};
    static constexpr std::array<CrafterType, 1> CustomHandledCrafters{CrafterType::Thermosuit};
    static constexpr bool IsCompactWindowCrafter(CrafterType type) {
        return std::find(AllowedCrafterTypesForCompactWindow.begin(), AllowedCrafterTypesForCompactWindow.end(), type) !=
               AllowedCrafterTypesForCompactWindow.end();
    }
    static constexpr bool IsCustomHandledCrafter(CrafterType type) {
        return std::find(CustomHandledCrafters.begin(), CustomHandledCrafters.end(), type) != CustomHandledCrafters.end();
    }

    struct Collaborators {
        IModelsHolder* models = nullptr;
        Gameplay::CharacterInteractionModel* interaction = nullptr;
        IGameplaySessionTasks* session = nullptr;
        IDestroyTaskWindows* destroyTaskWindows = nullptr;
        // The remote General.ShowDestroyTaskWindows (0 when unknown).
        std::function<int()> showDestroyTaskWindows;
        // WorldWindowRows() when empty.
        std::vector<WorldWindowRow> rows;
        // CharacterGatheringModel.ToolCapForLocationReached: followed only
        // when the scene has a tool workbench.
        Engine::Event<Gameplay::IGatheringTool*>* toolCapReached = nullptr;
        // FlareModel.RefreshFlareInteraction.
        Engine::Event<>* flareRefresh = nullptr;
        // The scene's main camera goes to the UI model: world windows are placed with it.
        Brask::UICore::UIModel* ui = nullptr;
        Engine::Camera* camera = nullptr;
        // False when the active scene has no gameplay scene context: its
        // crafters are not reopened at start.
        bool inGameplayScene = true;
    };

    explicit WorldWindowsModel(Collaborators collaborators);
    ~WorldWindowsModel() override;

    void OnInteractionStarted(Gameplay::IInteractable& interactable);
    void OnInteractionEnded(Gameplay::IInteractable& interactable);
    // True when a row handles the object's class, whatever became of its window.
    bool InteractionStarted_OLD(Gameplay::IInteractable& interactable);
    // True when a row with a window to close handles the object's class (and
    // closed it); any other object ends itself.
    bool OnInteractionEnded_OLD(Gameplay::IInteractable& interactable);
    void OnCurrentTaskChanged(Gameplay::Tasks::Task* previous, Gameplay::Tasks::Task* current);
    // The flare model's refresh: a replay is due when a flare waits.
    void OnFlareInteractionRefreshed();
    // The tool reached this scene's cap: its workbench's tool-upgrade window
    // (rows 2 and 3) is hidden if shown.
    void OnToolMaxLevelReached(Gameplay::IGatheringTool* tool);
    bool FollowsToolCap() const { return _toolCapReached.IsActive(); }

    bool IsLoaded() const override { return ModelBase::IsLoaded(); }
    void Update() override;

    size_t WaitingCount() const { return _waitingInteractables.size(); }
    bool IsWaiting(const Gameplay::IInteractable& interactable) const;
    bool IsReplayDue() const { return _shouldLateUpdate; }

    // The scene-start passes, in this order: the workshops (tool benches
    // included) of the craft model, then the crafters of the scene (only in a
    // gameplay scene), then the upgradable objects, then the progressable
    // stations. Each starts the objects the player stands at or whose work
    // still runs, so the start rules apply, waiting included.
    void SetInitialStateOfCraftViews();
    void SetInitialStateOfCrafters();
    void SetInitialStateOfUpgradableObjects();
    void SetInitialStateOfProgressableWorkshops();

    // Drops the subscriptions and the waiting list; the windows stay.
    void Dispose() override;

private:
    struct Waiting {
        Gameplay::IInteractable* interactable = nullptr;
        Engine::Ref<Engine::Object> object;
        bool tracked = false;  // false for an interactable that is no engine object

        bool IsGone() const { return tracked && !object.IsAlive(); }
    };

    const WorldWindowRow* RowOf(Gameplay::IInteractable& interactable);
    void Append(Gameplay::IInteractable& interactable);
    void RemoveOne(const Gameplay::IInteractable& interactable);
    void StartInitialObjectsOfRow(int row);
    void ShowDestroyTaskWindow(Gameplay::Tasks::Task* task, bool show);

    Collaborators _c;
    std::vector<Waiting> _waitingInteractables;
    std::vector<Waiting> _replay;
    bool _shouldLateUpdate = false;
    Engine::Subscription _interactionStarted;
    Engine::Subscription _interactionEnded;
    Engine::Subscription _currentTaskChanged;
    Engine::Subscription _toolCapReached;
    Engine::Subscription _flareRefresh;
    bool _disposed = false;
};

}  // namespace UI
}  // namespace Tundralis
