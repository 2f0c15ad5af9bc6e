/*
 * Adds rows 74 and 75 once the common rows are through, so that subclasses can append theirs from
 * row 76.
 */
#include "composition/gameplay/GameStateGameplayLocation.h"

namespace Tundralis {

std::vector<GameplayModelRow> GameStateGameplayLocation::LocationRows() {
    return {
        {74, "NotificationsModel", {}},
        {75, "PathBlockagesModel", {}},
    };
}

Engine::Routine GameStateGameplayLocation::CreateModelsAsync() {
    co_yield GameStateGameplay::CreateModelsAsync();
    co_yield CreateRows(LocationRows());
}

}  // namespace Tundralis
