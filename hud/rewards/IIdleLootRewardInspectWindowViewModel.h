#pragma once

#include <memory>
#include <vector>

#include "framework/IDisposable.h"
#include "items/views/IInventoryItemViewModel.h"

namespace Engine {
class RectTransform;
}

namespace Tundralis::UI {

// What the rewards window shows and does.
class IIdleLootRewardInspectWindowViewModel : public Brask::IDisposable {
public:
    using Previews = std::vector<std::shared_ptr<IInventoryItemViewModel>>;
    ~IIdleLootRewardInspectWindowViewModel() override = default;

    virtual const Previews& ItemPreviews() const = 0;
    virtual void HandleTapToContinue() = 0;
    // Rectangle i belongs to preview i.
    virtual void FlyItem(Engine::RectTransform* viewRect, const std::vector<Engine::RectTransform*>& itemRectTransforms) = 0;
    void Dispose() override {}
};

}  // namespace Tundralis::UI
