/*
 * Decides which targets have a marker. Global indicators go straight into their shown list, while
 * distance-based ones enter a waiting list, and a second tick ranks shown and waiting ones
 * together and moves them between the two. Targets are matched by address, with at most one
 * indicator per target in the global set and one in the distance-based set. Create collects the
 * sources once, and CreateIndicator builds indicators from them.
 */
#include "hud/indicators/OffScreenTargetIndicatorsViewModel.h"

#include <algorithm>
#include <limits>

#include "hud/indicators/OffScreenTargetIndicatorOffsetsSettings.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/SettingsModel.h"
#include "spine/time/TimeModel.h"
#include "ui_framework/facade/UIModel.h"
#include "world/camera/GameplayCameras.h"

namespace Tundralis::UI {

namespace {

// Gives the position of the first indicator for the target, or -1 if there is none. A template, so
// that it walks both the reactive lists and the plain waiting vector.
template <typename List>
int IndexOfTarget(const List& list, const Engine::Transform* target) {
    int index = 0;
    for (const auto& indicator : list) {
        if (indicator->HasTarget(target)) return index;
        ++index;
    }
    return -1;
}

}  // namespace

OffScreenTargetIndicatorsViewModel::OffScreenTargetIndicatorsViewModel(Sources sources, TimeModel& timeModel)
    : _mainCamera(sources.mainCamera),
      _character(sources.character),
      _mainCanvas(sources.mainCanvas),
      _mainCanvasRectTransform(sources.mainCanvasRectTransform),
      _offsets(sources.offsets) {
    Enable();
    // The handler captures a bare this, so the subscription must not outlive the object. As the
    // last member declared it is destroyed first, before the lists the handler uses.
    _secondsTick = Engine::Subscription(timeModel.SecondsTick, [this](int) { OnSecondsTick(); });
}

std::shared_ptr<OffScreenTargetIndicatorsViewModel> OffScreenTargetIndicatorsViewModel::Create(
    ScenesModel& scenesModel, Brask::UICore::UIModel* uiModel, TimeModel& timeModel, SettingsModel& settingsModel) {
    // The sources are read once: one that is null here stays null for this object, even if the
    // scene gains a camera or character later.
    Sources sources;
    if (auto* context = scenesModel.TryGetActiveSceneContext<Gameplay::GameplaySceneContext>(true)) {
        // The cast gives null for a camera set of another type, and the main camera is then left
        // absent.
        if (auto* cameras = dynamic_cast<Gameplay::GameplayCameras*>(context->Cameras())) sources.mainCamera = cameras->Main();
        if (Engine::Component* character = context->Character()) sources.character = character->GetTransform();
    }
    if (uiModel != nullptr) {
        sources.mainCanvas = uiModel->MainCanvas();
        sources.mainCanvasRectTransform = uiModel->MainCanvasRectTransform();
    }
    sources.offsets = settingsModel.Local().IndicatorsOffsetsSettings<OffScreenTargetIndicatorOffsetsSettings>();
    return std::make_shared<OffScreenTargetIndicatorsViewModel>(sources, timeModel);
}

OffScreenTargetIndicatorsViewModel::~OffScreenTargetIndicatorsViewModel() = default;

// Only the tick subscription is let go; the lists and the visibility flag keep their contents.
void OffScreenTargetIndicatorsViewModel::Dispose() { _secondsTick = Engine::Subscription(); }

OffScreenTargetIndicatorsViewModel::Indicator OffScreenTargetIndicatorsViewModel::CreateIndicator(
    Engine::Transform* target, const std::string& sprite, IndicatorType type, float scale) const {
    const Engine::Canvas* canvas = _mainCanvas.Get();
    // Without a canvas the factor is 1, so canvas units equal pixels. Factor and offsets are
    // looked up at creation and then belong to the indicator.
    const float scaleFactor = canvas != nullptr ? canvas->GetScaleFactor() : 1.0f;
    const IndicatorOffsets offsets = _offsets != nullptr ? _offsets->GetIndicatorOffsets(type) : IndicatorOffsets{};
    return std::make_shared<OffScreenTargetIndicatorViewModel>(target, _mainCamera.Get(), _mainCanvasRectTransform.Get(),
                                                               scaleFactor, sprite, scale, offsets);
}

// The global list is searched first, so a target in both sets yields its global indicator. Waiting
// indicators are not searched: their target gives null until a tick shows them. The pointer is
// non-owning.
IOffScreenTargetIndicatorViewModel* OffScreenTargetIndicatorsViewModel::GetIndicator(const Engine::Transform* target) const {
    for (const Indicator& indicator : _globalOffScreenIndicatorViewModels)
        if (indicator->HasTarget(target)) return indicator.get();
    for (const Indicator& indicator : _distanceBasedOffScreenIndicatorViewModels)
        if (indicator->HasTarget(target)) return indicator.get();
    return nullptr;
}

void OffScreenTargetIndicatorsViewModel::AddIndicator(Engine::Transform* target, const std::string& icon,
                                                      IndicatorType type, float scale) {
    // A repeated add is ignored along with its icon, type and scale, and raises no event.
    if (IndexOfTarget(_globalOffScreenIndicatorViewModels, target) >= 0) return;
    _globalOffScreenIndicatorViewModels.Add(CreateIndicator(target, icon, type, scale));
    // Raised after the list has changed, so handlers find the new indicator in it.
    IndicatorsUpdated.Raise();
}

void OffScreenTargetIndicatorsViewModel::UpdateIndicatorContent(Engine::Transform* target, const std::string& icon,
                                                                IndicatorType type, float scale) {
    const int index = IndexOfTarget(_globalOffScreenIndicatorViewModels, target);
    // Type and scale count only when the target is new; for a listed one just the icon is
    // replaced, without IndicatorsUpdated.
    if (index < 0) return AddIndicator(target, icon, type, scale);
    _globalOffScreenIndicatorViewModels[index]->UpdateIcon(icon);
}

void OffScreenTargetIndicatorsViewModel::RemoveIndicator(Engine::Transform* target) {
    const int index = IndexOfTarget(_globalOffScreenIndicatorViewModels, target);
    if (index < 0) return;
    _globalOffScreenIndicatorViewModels.RemoveAt(index);
    IndicatorsUpdated.Raise();
}

void OffScreenTargetIndicatorsViewModel::AddDistanceBasedIndicator(Engine::Transform* target, const std::string& icon,
                                                                   IndicatorType type, float scale) {
    // Both lists are checked because a distance-based indicator moves between them; checking one
    // would let the same target in twice.
    if (IndexOfTarget(_distanceBasedOffScreenIndicatorViewModels, target) >= 0) return;
    if (IndexOfTarget(_notVisibleDistanceBasedIndicators, target) >= 0) return;
    _notVisibleDistanceBasedIndicators.push_back(CreateIndicator(target, icon, type, scale));
}

// A freed place is not refilled here: with 3 shown and 2 waiting, removing a shown one leaves 2
// shown until the next tick that ranks them.
void OffScreenTargetIndicatorsViewModel::RemoveDistanceBasedIndicator(Engine::Transform* target) {
    const int shown = IndexOfTarget(_distanceBasedOffScreenIndicatorViewModels, target);
    if (shown >= 0) _distanceBasedOffScreenIndicatorViewModels.RemoveAt(shown);
    const int waiting = IndexOfTarget(_notVisibleDistanceBasedIndicators, target);
    if (waiting >= 0) _notVisibleDistanceBasedIndicators.erase(_notVisibleDistanceBasedIndicators.begin() + waiting);
}

void OffScreenTargetIndicatorsViewModel::OnSecondsTick() {
    // While the layer is disabled, or the character is gone, the shown set stays as the last
    // choice left it.
    if (!_isVisible.Value()) return;
    if (_distanceBasedOffScreenIndicatorViewModels.Count() == 0 && _notVisibleDistanceBasedIndicators.empty()) return;
    const Engine::Transform* character = _character.Get();
    if (character == nullptr) return;
    const glm::vec3 from = character->GetPosition();

    _candidates.clear();
    auto addCandidate = [&](const Indicator& indicator) {
        // A destroyed target is farthest: it never pushes a live one out.
        const Engine::Transform* target = indicator->Target();
        const float distance =
            target != nullptr ? glm::distance(from, target->GetPosition()) : std::numeric_limits<float>::infinity();
        _candidates.emplace_back(distance, indicator);
    };
    // Shown indicators go in before waiting ones, so at equal distance the stable sort favours the
    // one already shown and the two do not swap on each tick.
    for (const Indicator& indicator : _distanceBasedOffScreenIndicatorViewModels) addCandidate(indicator);
    for (const Indicator& indicator : _notVisibleDistanceBasedIndicators) addCandidate(indicator);
    std::stable_sort(_candidates.begin(), _candidates.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Five candidates give 3, two give 2. A destroyed target can still fill a spare place when
    // fewer than 3 live ones exist.
    const size_t chosen = std::min(_candidates.size(), size_t(DistanceBasedIndicatorsCountLimit));

    // Newcomers are added before the losers leave, so the shown list can briefly exceed the limit:
    // with A, B, C shown and D nearer than C, it holds four until the next loop moves C back.
    for (size_t i = 0; i < chosen; ++i) {
        const Indicator& indicator = _candidates[i].second;
        auto waiting = std::find(_notVisibleDistanceBasedIndicators.begin(), _notVisibleDistanceBasedIndicators.end(),
                                 indicator);
        // Not waiting means already shown; it keeps its place, so the shown list is not ordered by
        // distance.
        if (waiting == _notVisibleDistanceBasedIndicators.end()) continue;
        _notVisibleDistanceBasedIndicators.erase(waiting);
        _distanceBasedOffScreenIndicatorViewModels.Add(indicator);
    }
    for (int i = 0; i < _distanceBasedOffScreenIndicatorViewModels.Count();) {
        // A copy, not a reference: the indicator is still needed for the waiting list after
        // RemoveAt has dropped the list's entry.
        const Indicator indicator = _distanceBasedOffScreenIndicatorViewModels[i];
        const auto end = _candidates.begin() + std::ptrdiff_t(chosen);
        const bool kept = std::any_of(_candidates.begin(), end, [&](const auto& c) { return c.second == indicator; });
        if (kept) {
            ++i;
            continue;
        }
        // The index stays put, since the next indicator has moved into this position.
        _distanceBasedOffScreenIndicatorViewModels.RemoveAt(i);
        _notVisibleDistanceBasedIndicators.push_back(indicator);
    }
    // Lets go of the shared pointers, so a removed indicator is not kept alive until the next
    // tick; the vector's capacity remains.
    _candidates.clear();
}

}  // namespace Tundralis::UI
