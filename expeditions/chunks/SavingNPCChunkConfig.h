#pragma once

#include <vector>

#include "expeditions/chunks/AdventureChunkConfig.h"
#include "platform/core/ClassBase.h"
#include "player/destructibles/ItemDropConfig.h"

namespace Tundralis::Gameplay {

// What a rescued NPC and the player hand each other.
struct NpcExchangeConfig {
    std::vector<ItemDropConfig> NpcDropConfig;
    std::vector<ItemDropConfig> PlayerDropConfig;
};

// The adventure chunk where the expedition's NPC is rescued.
class SavingNPCChunkConfig : public AdventureChunkConfig {
public:
    ENGINE_CLASS(SavingNPCChunkConfig, AdventureChunkConfig)
    void ReadFields(Engine::FieldReader& fields) override;
    const NpcExchangeConfig& ExchangeConfig() const { return _npcExchangeConfig; }

private:
    NpcExchangeConfig _npcExchangeConfig;
};

}  // namespace Tundralis::Gameplay
