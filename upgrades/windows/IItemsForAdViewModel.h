#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Engine {
class RectTransform;
}

namespace Tundralis {

// A fixed amount of one missing item for a rewarded advert.
class IItemsForAdViewModel : public Brask::IDisposable {
public:
    virtual const std::string& ItemsForAdSprite() const = 0;
    virtual const std::string& ItemsForAdAmount() const = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>* IsGetItemsAdLoadingVisible() = 0;
    virtual void HandleGetItemButtonClick(Engine::RectTransform* flyingItemOrigin) = 0;
};

}  // namespace Tundralis
