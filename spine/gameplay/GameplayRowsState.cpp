/*
 * Looks a row up without inserting, so asking never adds an entry.
 */
#include "spine/gameplay/GameplayRowsState.h"

namespace Tundralis {

IModel* GameplayRowsState::ModelOfRow(int row) const {
    auto it = _rowModels.find(row);
    return it == _rowModels.end() ? nullptr : it->second;
}

}  // namespace Tundralis
