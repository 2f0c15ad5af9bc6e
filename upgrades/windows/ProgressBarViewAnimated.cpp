/*
 * Binds a segmented progress bar to its view model. Init subscribes to the view model's reactive
 * values; the callbacks for min, max and current store the new number in a member and redraw from
 * the stored numbers, so a redraw does not depend on which value changed. The widgets come from
 * ReadFields or SetParts and are looked up again at each draw, so a missing one is skipped while
 * the rest keep working.
 */
#include "upgrades/windows/ProgressBarViewAnimated.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "hud/anim/PunchAnimation.h"
#include "platform/core/FieldReader.h"
#include "upgrades/windows/IPogressBarAnimatedViewModel.h"

namespace Tundralis {

namespace {
// The smallest positive float, so comparing a width with it amounts to asking whether the width is
// positive; zero, negative and NaN widths fail.
constexpr float BarViewEpsilon = std::numeric_limits<float>::denorm_min();

// In the default rounding mode ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The
// negated range test also catches NaN, which comes out as 0, while an infinity becomes plus or
// minus 2000000000.
int RoundHalfEven(float value) {
    const float rounded = std::nearbyint(value);
    // Points far beyond any threshold list would overflow the cast.
    if (!(std::abs(rounded) < 2.0e9f)) return rounded > 0.0f ? 2000000000 : (rounded < 0.0f ? -2000000000 : 0);
    return static_cast<int>(rounded);
}
}  // namespace

void ProgressBarViewAnimated::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_levelLabel", _levelLabel);
    fields.Reference("_pointsLabel", _pointsLabel);
    fields.Reference("_fill", _fill);
    fields.Reference("_punchAnimation", _punchAnimation);
}

void ProgressBarViewAnimated::SetParts(Engine::Text* levelLabel, Engine::Text* pointsLabel, Engine::Image* fill,
                                       UI::PunchAnimation* punch) {
    _levelLabel = levelLabel;
    _pointsLabel = pointsLabel;
    _fill = fill;
    _punchAnimation = punch;
}

void ProgressBarViewAnimated::Init(std::shared_ptr<IPogressBarAnimatedViewModel> viewModel,
                                   Brask::Reactive::IReactivePropertyObserver& observer) {
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // Tests the member, because the parameter has been moved from by now.
    if (_viewModel == nullptr) return;
    // Drawn by hand, since the level subscription below makes no immediate call.
    UpdateLevel(_viewModel->Level().Value());
    // Only a rise after the window opened punches.
    observer.SubscribeWithoutImmediateCall(&_viewModel->Level(), this, [this](int level) {
        UpdateLevel(level);
        if (UI::PunchAnimation* punch = _punchAnimation.Get()) punch->Play();
    });
    observer.Subscribe(&_viewModel->Min(), this, [this](float min) {
        _min = min;
        UpdateFill();
    });
    observer.Subscribe(&_viewModel->Max(), this, [this](float max) {
        _max = max;
        UpdateLabel();
        UpdateFill();
    });
    observer.Subscribe(&_viewModel->Current(), this, [this](float current) {
        _current = current;
        UpdateLabel();
        UpdateFill();
    });
}

void ProgressBarViewAnimated::UpdateLevel(int level) {
    if (Engine::Text* label = _levelLabel.Get()) {
        const int maxLevel = _viewModel != nullptr ? _viewModel->MaxLevel() : 0;
        // The level counts from zero and is shown from one, capped at the maximum: with a maximum
        // of 5, levels 4 and 5 both read "5". The inner max keeps the upper bound from falling
        // below 0, which std::clamp requires.
        label->SetText(std::to_string(std::clamp(level + 1, 0, std::max(0, maxLevel))));
    }
}

float ProgressBarViewAnimated::FillAmount(float min, float max, float current) {
    // Written as negated tests so that a NaN bound or current also ends here as full instead of
    // reaching the division. For min 100 and max 300, a current of 150 gives 50 / 200 = 0.25, 300
    // gives 1 and 50 is clamped to 0.
    if (!(max - min > BarViewEpsilon)) return 1.0f;
    if (!(max - current > BarViewEpsilon)) return 1.0f;
    return std::clamp((current - min) / (max - min), 0.0f, 1.0f);
}

void ProgressBarViewAnimated::UpdateFill() {
    if (Engine::Image* fill = _fill.Get()) fill->SetFillAmount(FillAmount(_min, _max, _current));
}

void ProgressBarViewAnimated::UpdateLabel() {
    Engine::Text* label = _pointsLabel.Get();
    if (label == nullptr) return;
    int have = 0;
    int total = 0;
    // Both numbers count from the segment's start: min 100, max 300 and current 150 read "50/200".
    // A current outside the segment is held between 0 and the total.
    if (_max - _min > BarViewEpsilon) {
        total = RoundHalfEven(_max - _min);
        have = std::clamp(RoundHalfEven(_current - _min), 0, std::max(0, total));
    } else {
        // An empty segment (past the last threshold): the last real segment, full.
        float segmentMin = 0.0f;
        float segmentMax = 0.0f;
        if (_viewModel != nullptr)
            _viewModel->GetSegmentBounds(std::max(_viewModel->Level().Value() - 1, 0), segmentMin, segmentMax);
        // At least 1, so the label reads "1/1" rather than "0/0" when there is no view model or
        // the segment has no width.
        total = std::max(1, RoundHalfEven(segmentMax - segmentMin));
        have = total;
    }
    label->SetText(std::to_string(have) + "/" + std::to_string(total));
}

}  // namespace Tundralis
