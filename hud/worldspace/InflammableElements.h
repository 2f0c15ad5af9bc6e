#pragma once

#include <optional>

#include "hud/worldspace/WorldSpaceUIEntity.h"
#include "platform/core/ClassBase.h"
#include "player/gathering/InflammableDamageView.h"
#include "player/gathering/InflammableHealthProgressBarView.h"

namespace Tundralis::UI {

// The world-space element of one of the gathering's own views: the view sits
// on the same object, and its animations are the element's show and hide
// (without the view the hide completes at once).
template <typename View>
class GatheringViewElement final : public WorldSpaceUIEntity {
public:
    ENGINE_CLASS(GatheringViewElement, WorldSpaceUIEntity)

    View* GatheringView() const { return GetComponent<View>(); }

protected:
    std::optional<Engine::Sequence> PlayShowAnimation() override {
        if (View* view = GatheringView()) view->ShowAnimation();
        return std::nullopt;
    }
    std::optional<Engine::Sequence> PlayHideAnimation(HideCompletion completion) override {
        View* view = GatheringView();
        if (view == nullptr) return WorldSpaceUIEntity::PlayHideAnimation(completion);
        view->HideAnimation([completion] { completion(); });
        return std::nullopt;
    }
};

// The flamethrower's damage number and its fuel and health bar.
using InflammableDamageElement = GatheringViewElement<Gameplay::InflammableDamageView>;
using InflammableBarElement = GatheringViewElement<Gameplay::InflammableHealthProgressBarView>;

}  // namespace Tundralis::UI
