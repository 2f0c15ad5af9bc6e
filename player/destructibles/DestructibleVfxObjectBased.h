#pragma once

#include "items/GatheringToolType.h"
#include "items/ItemId.h"
#include "player/destructibles/DestructibleVfx.h"

namespace Tundralis::Gameplay {

class DestructibleDropBase;
struct DestructibleVfxSettings;

// Effects chosen by what the object drops most of, or the snow effects for
// objects dug with the shovel.
class DestructibleVfxObjectBased : public DestructibleVfx {
public:
    ENGINE_CLASS(DestructibleVfxObjectBased, DestructibleVfx)

    void SpawnHitVfx(const IVisualEffectsSettings* settings, IVisualEffects& effects) override;
    void SpawnDeathVfx(const IVisualEffectsSettings* settings, IVisualEffects& effects) override;

    // Undefined until the drop lists exist.
    ItemId DominantDrop() const { return _dominantDrop; }
    GatheringToolType ToolType() const { return _toolType; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ComputeDominantDrop();
    void Play(const DestructibleVfxSettings& settings, IVisualEffects& effects);

    Engine::Ref<DestructibleDropBase> _drop;
    GatheringToolType _toolType = GatheringToolType::Main;
    ItemId _dominantDrop = ItemId::Undefined;
    Engine::Subscription _configSetup;
};

}  // namespace Tundralis::Gameplay
