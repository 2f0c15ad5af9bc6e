#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "framework/IDisposable.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "shop/equipment/SpecialEquipmentsRow.h"

namespace Tundralis {

class CraftSettings;
class IInventory;
class IStoreBuyer;
class IStorePurchases;
class ItemsSettings;

namespace UI {
class IResourcesFlightDestination;
}  // namespace UI

// The special-equipment screen: every product the store grants as equipment,
// priced by the store, owned once bought, each with the bonus items of its
// special-equipment recipe. A purchase that went through flies the equipment
// to the destination the button gave and adds the bonus items.
class SpecialEquipmentsWindowViewModel final : public Brask::IDisposable {
public:
    static constexpr const char* BonusSource = "SpecialEquipments";
    static constexpr int MaxBonusIcons = 10;

    struct Collaborators {
        IStoreBuyer* store = nullptr;
        IStorePurchases* purchases = nullptr;
        // Names and icons; none: both empty.
        const ItemsSettings* items = nullptr;
        // The bonus items; none: no bonus.
        const CraftSettings* recipes = nullptr;
        IInventory* inventory = nullptr;
        // The flying-icons facade's two flights; none: nothing flies.
        std::function<void(ItemId, int, glm::vec3, UI::IResourcesFlightDestination&)> flyToDestination;
        std::function<void(ItemId, int, glm::vec3, int)> flyToItemsPanel;
        // Where the bought equipment flies; none: no flight.
        UI::IResourcesFlightDestination* destination = nullptr;
        // Takes the window down.
        std::function<void()> hideWindow;
    };

    explicit SpecialEquipmentsWindowViewModel(Collaborators collaborators);
    ~SpecialEquipmentsWindowViewModel() override;

    const std::vector<SpecialEquipmentsRow>& Rows() const { return _rows; }
    // After a row changed (a purchase went through or failed).
    Engine::Event<>& RowsChanged() { return _rowsChanged; }
    bool IsBuying() const { return _buying; }

    // Buys the row's product unless it is owned or a purchase is under way;
    // `iconPosition` is where the icons start from. The bonus items are added
    // even when the store answers after the window went.
    void HandleBuyButtonClick(std::size_t row, glm::vec3 iconPosition);
    void HandleCloseButtonClick();
    void Dispose() override;

private:
    void Refresh();
    // Null once a destination that is a scene component went (the HUD released).
    UI::IResourcesFlightDestination* Destination() const;

    Collaborators _c;
    std::vector<SpecialEquipmentsRow> _rows;
    Engine::Event<> _rowsChanged;
    // Whether the destination is a scene component, watched through _destinationComponent.
    bool _destinationIsComponent = false;
    Engine::Ref<Engine::Component> _destinationComponent;
    bool _buying = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Tundralis
