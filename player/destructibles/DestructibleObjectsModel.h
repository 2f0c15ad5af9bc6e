/*
 * Wraps one data object built from the given collaborators, offering it to the save system as
 * mutable and to other readers as const.
 */
#pragma once

#include "player/destructibles/DestructibleObjectsModelData.h"
#include "spine/models/ModelBase.h"

namespace Tundralis::Gameplay {

// Restores and saves the health of the scene's destructibles.
class DestructibleObjectsModel final : public ModelBase {
public:
    explicit DestructibleObjectsModel(DestructibleObjectsModelData::Collaborators collaborators)
        : _data(collaborators) {}

    ModelDataBase& SaveableData() override { return _data; }
    const DestructibleObjectsModelData& Data() const { return _data; }

private:
    // Held by value, so references returned above are valid only while the model lives.
    DestructibleObjectsModelData _data;
};

}  // namespace Tundralis::Gameplay
