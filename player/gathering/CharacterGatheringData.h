/*
 * Stores which tool of each kind is held, as plain fields that CharacterGatheringModel writes when
 * a tool is set and reads after a load.
 */
#pragma once

#include "items/ItemId.h"
#include "spine/models/ModelDataBase.h"

namespace Tundralis::Gameplay {

// The held tools' item ids (group 2).
class CharacterGatheringData final : public ModelDataBase {
public:
    static constexpr ItemId DefaultGatheringToolId = static_cast<ItemId>(101);
    static constexpr ItemId DefaultShovelToolId = static_cast<ItemId>(140);

    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::CharacterGatheringModel; }

    ItemId CurrentToolId = DefaultGatheringToolId;
    // Undefined means that none is held: the flamethrower has no starting tool.
    ItemId CurrentFlameThrowerId = ItemId::Undefined;
    ItemId CurrentShovelId = DefaultShovelToolId;

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;
};

}  // namespace Tundralis::Gameplay
