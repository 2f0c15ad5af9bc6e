#pragma once

#include <string>
#include <vector>

#include "framework/save/DataGroupKey.h"
#include "platform/core/Object.h"
#include "spine/models/ModelDataBase.h"

namespace Tundralis::Gameplay {

class DefenceNpc;

// The gun each defence NPC carries, under "DefenceNpc_" and the NPC's GUID.
class DefencesModelData final : public ModelDataBase {
public:
    explicit DefencesModelData(const std::vector<Engine::Ref<DefenceNpc>>& npcs) : _allActiveNpcs(npcs) {}
    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::DefencesModel; }

    // "DefenceNpc_" and the GUID in its lowercase hyphenated form (the id as
    // written when it is no GUID).
    static std::string NpcKey(const DefenceNpc& npc);

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    const std::vector<Engine::Ref<DefenceNpc>>& _allActiveNpcs;
};

}  // namespace Tundralis::Gameplay
