/*
 * Joins a fixed table of world windows with the callbacks that subsystems register by row number.
 * WorldWindowRows builds a new list on each call, in table order, from the callbacks present at
 * that moment. A list already built does not follow later registrations, so a row has to be
 * registered before the list that should contain it is made.
 */
#include "hud/worldwindows/WorldWindowRow.h"

#include <map>
#include <stdexcept>
#include <utility>

namespace Tundralis::UI {

namespace {

struct RowName {
    int row;
    const char* className;
    const char* window;
    const char* viewModel;
};

// The start table, in the order it is tested.
constexpr RowName Names[] = {
    {1, "UpgradableObject", "UpgradeObjectGoWindow", "UpgradeObjectGoWindowViewModel"},
    {2, "Workshop (Workbench_Shovel)", "ShovelUpgradeWorldWindow", "ToolUpgradeWorldWindowViewModel"},
    {3, "Workshop (Workbench_Axe)", "GatheringToolUpgradeWorldWindow", "ToolUpgradeWorldWindowViewModel"},
    {4, "Workshop", "CraftWorldWindow", "CraftWorldWindowViewModel"},
    {5, "ProgressableWorkshop", "ProgressableUpgradeGoWindow", "ProgressableUpgradeGoWindowViewModel"},
    {6, "BigObjective", "BigObjectiveWindow", "BigObjectiveWindowViewModel"},
    {7, "BigObjectiveTaskList", "BigObjectiveTaskListWindow", "BigObjectiveTaskListWindowViewModel"},
    {8, "MultiCrafter (compact)", "CrafterCompactGoWindow", "CrafterCompactGoWindowViewModel"},
    {9, "MultiCrafter (custom)", "ThermoSuitUpgradeWorldWindow", "ThermoSuitWorldWindowViewModel"},
    {10, "MultiCrafter", "CrafterGoWindow", "CrafterGoWindowViewModel"},
    {11, "ComingSoonTrigger", "ComingSoonGoWindow", "ComingSoonGoWindowViewModel"},
    {12, "LadderPoint", "InteractableProgressionWindow", ""},
    {13, "CompanionFriendshipInspectTrigger", "FriendshipInspectWindow", "DogInspectWindowViewModel"},
    {14, "CompanionFriendshipUpgradeTrigger", "CompanionFriendshipUpgradeWindow",
     "DogCompanionFriendshipUpgradeWindowViewModel"},
    {15, "Flare", "InteractableProgressionWindow", ""},
};

// The map is created on first use, so a registration made during static initialisation works
// whatever the order in which source files are initialised.
std::map<int, WorldWindowRowFiller>& Fillers() {
    static std::map<int, WorldWindowRowFiller> fillers;
    return fillers;
}

}  // namespace

std::vector<WorldWindowRow> WorldWindowRows() {
    std::vector<WorldWindowRow> rows;
    rows.reserve(std::size(Names));
    // Table order decides which row wins, because the model takes the first match. The specific
    // workbench rows 2 and 3 come before the general Workshop row 4, and rows 8 and 9 before
    // MultiCrafter's row 10.
    for (const RowName& name : Names) {
        WorldWindowRow row;
        row.row = name.row;
        row.className = name.className;
        row.window = name.window;
        row.viewModel = name.viewModel;
        // A row without a filler is still listed, with empty callbacks, so IsFilled is false and
        // it is passed over in dispatch.
        auto filler = Fillers().find(name.row);
        if (filler != Fillers().end()) {
            // The callbacks are copied, so unregistering the row later leaves this list working;
            // whatever they capture must live as long as the list.
            row.matches = filler->second.matches;
            row.start = filler->second.start;
            row.end = filler->second.end;
            row.initialObjects = filler->second.initialObjects;
            row.hide = filler->second.hide;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void RegisterWorldWindowRow(int row, WorldWindowRowFiller filler) {
    // The upper bound is the table's size, 15, so 0 and 16 both throw. This holds as long as the
    // table numbers its rows from 1 without gaps.
    if (row < 1 || row > static_cast<int>(std::size(Names)))
        throw std::invalid_argument("No world window row " + std::to_string(row));
    Fillers()[row] = std::move(filler);
}

// Erasing a number that has no filler does nothing.
void UnregisterWorldWindowRow(int row) { Fillers().erase(row); }

}  // namespace Tundralis::UI
