#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "crafting/IItems2dDrop.h"
#include "framework/IDisposable.h"
#include "items/ItemId.h"
#include "platform/core/Object.h"
#include "player/destructibles/Item3d.h"
#include "player/destructibles/ItemDropConfig.h"
#include "spine/models/IUpdateListener.h"
#include "spine/models/ModelBase.h"

namespace Brask {
class SimplePool;
}

namespace Engine {
class Transform;
}

namespace Tundralis {
class IEquipmentCreator;
class IFlyingResources;
class IInventory;
class ItemsSettings;
}  // namespace Tundralis

namespace Tundralis::Gameplay {

// Loot into the inventory at once, shown as pickups thrown from the object
// that turn into icons flying to the HUD 1.5 s to 2 s later (gameplay clock).
class ItemsDropModel final : public ModelBase, public IUpdateListener, public Brask::IDisposable, public IItems2dDrop {
public:
    static constexpr float Material3dLifeTime = 1.5f;
    static constexpr int MaxCountOfFlyingItems = 2;
    static constexpr int PoolPrewarm = 10;

    struct Collaborators {
        IInventory* inventory = nullptr;
        // Equipment ids become one new piece each drop.
        IEquipmentCreator* equipment = nullptr;
        const ItemsSettings* items = nullptr;
        // The scene's pickup pool; without it the items still reach the inventory.
        Brask::SimplePool* pool = nullptr;
        // The HUD's flights; absent until the HUD is built, and then every flight finishes at once.
        IFlyingResources* flyingResources = nullptr;
        Engine::Transform* camera = nullptr;
        // The gameplay clock.
        std::function<float()> clock;
    };

    explicit ItemsDropModel(Collaborators collaborators);
    ~ItemsDropModel() override;

    // Flights still pending end with the state; not in the destructor, where the
    // persistent flying-icons model may already be gone.
    void Dispose() override;

    // Adds the items with `source` and throws at most `maxCountOf3dItems` pickups sharing the amount.
    // Answers every pickup on the ground.
    const std::vector<Engine::Ref<Item3d>>& Drop3dItem(const ItemDropConfig& materialConfig,
                                                       const glm::vec3& initialPosition, const std::string& source,
                                                       float maxCountOf3dItems);
    // Only the icon flight; the caller adds the items.
    void Drop2dItem(ItemId itemId, int itemsCount, const glm::vec3& initialPosition, bool underUI,
                    bool moveInCircleRadius) override;

    const std::vector<Engine::Ref<Item3d>>& LaunchedMaterials() const { return _launchedMaterials; }

    void LoadAssets() override;
    bool IsLoaded() const override { return ModelBase::IsLoaded(); }
    void Update() override;

private:
    void Start2dFlight(const glm::vec3& position, ItemId item, int count, int maxIcons);

    Collaborators _collaborators;
    std::vector<Engine::Ref<Item3d>> _launchedMaterials;
    std::vector<Engine::Ref<Item3d>> _materialsToDespawn;
};

}  // namespace Tundralis::Gameplay
