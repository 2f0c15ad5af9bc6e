#pragma once

#include <string>

#include <glm/glm.hpp>

#include "crafting/IUIVideoPlayerViewModel.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis {

// The contract of every progress panel of a running timer (crafts, upgrades); pictures are asset addresses.
class IProgressViewModel : public IUIVideoPlayerViewModel {
public:
    virtual const std::string& ObjectIcon() const = 0;
    virtual const std::string& TierSprite() const = 0;
    virtual bool ShowTierIcon() const = 0;
    virtual const std::string& CountText() const = 0;
    virtual glm::vec2 ContentOffset() const = 0;
    virtual bool MilestoneState() const = 0;
    virtual const std::string& MilestoneName() const = 0;
    // 0 to 1 while running; not clamped.
    virtual Brask::Reactive::IReactiveProperty<float>* Progress() = 0;
    virtual Brask::Reactive::IReactiveProperty<std::string>* TimeLeft() = 0;
};

}  // namespace Tundralis
