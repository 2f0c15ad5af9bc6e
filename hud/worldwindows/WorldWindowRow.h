#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Tundralis::Gameplay {
class IInteractable;
}

namespace Tundralis {

class IModelsHolder;

namespace UI {

// What a row's start rule did with an interaction.
enum class WorldWindowStart {
    Shown,    // the window was asked for
    Nothing,  // handled: no window, no retry
    Wait,     // handled: retried after the next task change or flare refresh
};

// One row of the world windows' dispatch: which class it matches (a class
// matches its subclasses too), the window it opens over the object's UI owner
// and the view model it builds. The subsystem that owns the class fills the
// row; an unfilled row matches nothing.
struct WorldWindowRow {
    using Matches = std::function<bool(Gameplay::IInteractable&)>;
    using Start = std::function<WorldWindowStart(Gameplay::IInteractable&, IModelsHolder&)>;
    using End = std::function<void(Gameplay::IInteractable&, IModelsHolder&)>;
    using InitialObjects = std::function<std::vector<Gameplay::IInteractable*>(IModelsHolder&)>;
    using Hide = std::function<void(Gameplay::IInteractable&, IModelsHolder&)>;

    int row = 0;
    const char* className = "";
    const char* window = "";
    const char* viewModel = "";
    Matches matches;
    Start start;
    // Null: its windows close themselves (their view models watch the end).
    End end;
    // The objects whose work still runs, shown at scene start (null: none).
    InitialObjects initialObjects;
    // Hides the row's window on the object if it shows one (the workbenches'
    // tool-upgrade windows once the tool reaches the scene's cap; null: none).
    Hide hide;

    bool IsFilled() const { return matches && start; }
};

// What a subsystem hands over for its row.
struct WorldWindowRowFiller {
    WorldWindowRow::Matches matches;
    WorldWindowRow::Start start;
    WorldWindowRow::End end;
    WorldWindowRow::InitialObjects initialObjects;
    WorldWindowRow::Hide hide;
};

// Rows 1 to 15 in their fixed order, with the fillers registered so far.
std::vector<WorldWindowRow> WorldWindowRows();
// Fills the row of that number (1..15; a later registration replaces the
// earlier one); throws for another number.
void RegisterWorldWindowRow(int row, WorldWindowRowFiller filler);
void UnregisterWorldWindowRow(int row);

}  // namespace UI
}  // namespace Tundralis
