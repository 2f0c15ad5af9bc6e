#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Brask::Reactive {
class IReactivePropertyObserver;
}
namespace Tundralis::UI {
class PunchAnimation;
}

namespace Tundralis {

class IPogressBarAnimatedViewModel;

// The segmented points bar: the level number, "have/total" of the current
// segment and its fill; a punch as each level is reached.
class ProgressBarViewAnimated : public Engine::Component {
public:
    ENGINE_CLASS(ProgressBarViewAnimated, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IPogressBarAnimatedViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);
    void SetParts(Engine::Text* levelLabel, Engine::Text* pointsLabel, Engine::Image* fill, UI::PunchAnimation* punch);

    // The share of the segment shown: full for an empty segment and at its end.
    static float FillAmount(float min, float max, float current);

private:
    void UpdateLevel(int level);
    void UpdateFill();
    void UpdateLabel();

    Engine::Ref<Engine::Text> _levelLabel;
    Engine::Ref<Engine::Text> _pointsLabel;
    Engine::Ref<Engine::Image> _fill;
    Engine::Ref<UI::PunchAnimation> _punchAnimation;
    std::shared_ptr<IPogressBarAnimatedViewModel> _viewModel;
    float _min = 0.0f;
    float _max = 0.0f;
    float _current = 0.0f;
};

}  // namespace Tundralis
