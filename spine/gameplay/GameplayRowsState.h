#pragma once

#include <map>

#include "spine/models/FindModel.h"
#include "spine/models/ProviderCache.h"
#include "spine/root/GameStateBase.h"

namespace Tundralis {

class IModel;
class IPersistentModelsHolder;

// A gameplay state as its model rows see it: the models made so far, by row
// and by the interfaces they implement. The gameplay states (composition
// root) derive from it; the row creators of the libraries take it, so they
// need no state of the composition root.
class GameplayRowsState : public GameStateBase {
public:
    // The row of the gameplay session in every gameplay state.
    static constexpr int SessionRow = 31;

    explicit GameplayRowsState(IPersistentModelsHolder& persistentModels) : GameStateBase(persistentModels) {}

    // The model this enable made for that row; null when none was made.
    IModel* ModelOfRow(int row) const;
    // The first model (own, then persistent) implementing I; null when none does.
    template <typename I>
    I* FindProvider() const {
        return static_cast<I*>(FindImplementer(ProviderQueryOf<I>()));
    }
    // The same among the state's own models only.
    template <typename I>
    I* FindOwnProvider() const {
        return static_cast<I*>(FindOwnImplementer(ProviderQueryOf<I>()));
    }

protected:
    // The models of this enable, by row: filled as rows are made, emptied on disposal.
    std::map<int, IModel*> _rowModels;
};

}  // namespace Tundralis
