/*
 * Switches visuals between producing and idle, and shows objects by progress stage. SetState and
 * SetStage work independently: the first toggles two objects and an animator bool, the second
 * turns a percent into a stage index and shows the groups that list it. The last applied stage is
 * remembered, so SetStage touches objects only when the index changes, and it does nothing while
 * stages are disabled.
 */
#include "crafting/WorkshopAnimation.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"

namespace Tundralis {

void WorkshopAnimation::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_productionState", _productionState);
    fields.Reference("_idleState", _idleState);
    fields.Reference("_animator", _animator);
    _animatorBoolParameterName = fields.String("_animatorBoolParameterName");
    const size_t count = fields.ArraySize("_stageGroups");
    // Sized up front with empty groups, so a second read replaces the old ones and the loop can
    // fill each by index.
    _stageGroups.assign(count, StageGroup{});
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader group = fields.Element("_stageGroups", i);
        group.References("Objects", _stageGroups[i].Objects);
        _stageGroups[i].ActiveStages = group.Ints("ActiveStages");
    }
    _stages = fields.Ints("_stages");
    _areStagesEnabled = fields.Bool("_areStagesEnabled");
}

void WorkshopAnimation::Setup(std::vector<int> stages, std::vector<StageGroup> groups, bool stagesEnabled) {
    _stages = std::move(stages);
    _stageGroups = std::move(groups);
    _areStagesEnabled = stagesEnabled;
}

void WorkshopAnimation::SetState(bool producing) {
    if (Engine::GameObject* production = _productionState.Get()) production->SetActive(producing);
    if (Engine::GameObject* idle = _idleState.Get()) idle->SetActive(!producing);
    if (Engine::Animator* animator = _animator.Get(); animator != nullptr && !_animatorBoolParameterName.empty())
        animator->SetBool(_animatorBoolParameterName, producing);
}

void WorkshopAnimation::SetStageState(bool enabled) {
    // A repeated value ends here, so only a real change to disabled hides the objects.
    if (enabled == _areStagesEnabled) return;
    _areStagesEnabled = enabled;
    if (enabled) return;
    // The stage stays stored: after stages come back the objects stay hidden until another stage is reached.
    for (StageGroup& group : _stageGroups)
        for (auto& object : group.Objects)
            if (Engine::GameObject* shown = object.Get()) shown->SetActive(false);
}

void WorkshopAnimation::SetStage(int percent) {
    if (!_areStagesEnabled) return;
    int stage = 0;
    // The last match wins, which is why the thresholds must ascend: with {0, 50, 100}, 60 percent
    // gives stage 1.
    for (size_t i = 0; i < _stages.size(); ++i)
        if (_stages[i] <= percent) stage = static_cast<int>(i);
    // The stored stage starts at -1, which the search never yields, so the first call with stages
    // enabled sets every group.
    if (stage == _currentStage) return;
    _currentStage = stage;
    for (StageGroup& group : _stageGroups) {
        const bool active = std::find(group.ActiveStages.begin(), group.ActiveStages.end(), stage) != group.ActiveStages.end();
        for (auto& object : group.Objects)
            if (Engine::GameObject* shown = object.Get()) shown->SetActive(active);
    }
}

}  // namespace Tundralis
