#pragma once

#include <functional>
#include <string>

#include "framework/IDisposable.h"
#include "items/ItemId.h"
#include "items/views/AliveToken.h"
#include "platform/core/Event.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {
class EquipmentManager;
class IEquipment;
class IGameplaySessionTasks;
class ItemsSettings;
class SnowbikeSkinSettings;
}  // namespace Tundralis

namespace Tundralis::Gameplay {

// Keeps the scene's snowbike in its skin: grants and wears the default skin
// once the story reaches the scavenge pass gate (showing its mesh without
// granting before), shows each equipped skin's mesh and puts the default skin
// back on whenever another is taken off.
class SnowbikeVisualModel final : public ModelBase, public Brask::IDisposable {
public:
    static constexpr ItemId DefaultSkin = ItemId::SnowbikeSkin_Base;
    static constexpr const char* GrantSource = "OnDataLoadedInitialItemsGranted";

    struct Collaborators {
        EquipmentManager* equipment = nullptr;  // required
        const ItemsSettings* items = nullptr;
        IGameplaySessionTasks* session = nullptr;
        // The gate's task GUID (the scavenge pass button's task).
        std::function<std::string()> gateTaskGuid;
    };

    explicit SnowbikeVisualModel(Collaborators collaborators);
    ~SnowbikeVisualModel() override;

    void OnDataLoaded() override;
    void Dispose() override;

    bool IsGateReached() const;

private:
    void InitialSkinSetup();
    void OnCurrentTaskChanged();
    void OnEquippedItemsChanged(IEquipment& equipment, const std::string& source);
    void ShowMeshOf(ItemId id) const;
    const SnowbikeSkinSettings* SkinSettings(ItemId id) const;

    Collaborators _c;
    AliveToken _alive;
    Engine::Subscription _equippedChanged;
    Engine::Subscription _currentTaskChanged;
};

}  // namespace Tundralis::Gameplay
