#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "framework/IDisposable.h"
#include "items/ItemTypeAmountPair.h"
// The id type comes with the narrow upgradables interface.
#include "sdk/notifications/IUpgradableObjectsModel.h"

namespace Tundralis::UI {

// The HUD's offer of a resource pack beside the upgradable object the player stands at.
class IResourcesPackViewModel : public Brask::IDisposable {
public:
    ~IResourcesPackViewModel() override = default;

    virtual Tundralis::UpgradableObjectId UpgradableObjectId() const = 0;
    virtual const std::vector<ItemTypeAmountPair>& Items() const = 0;
    // The store's price as the offer was made.
    virtual const std::string& PriceText() const = 0;
    virtual bool IsBuying() const = 0;
    // Icons of a bought pack fly from the button's world position.
    virtual void HandleBuyButtonClick(glm::vec3 buttonPosition) = 0;
};

}  // namespace Tundralis::UI
