#pragma once

#include <string>
#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine

namespace Tundralis {

// A workshop's or crafter's visuals: production or idle objects, an animator
// bool, and objects shown in given progress stages.
class WorkshopAnimation : public Engine::Component {
public:
    ENGINE_CLASS(WorkshopAnimation, Component)

    struct StageGroup {
        std::vector<Engine::Ref<Engine::GameObject>> Objects;
        std::vector<int> ActiveStages;
    };

    // `_productionState`, `_idleState`, `_animator`, `_animatorBoolParameterName`,
    // `_stageGroups` ([{Objects, ActiveStages}]), `_stages` (ascending percent thresholds), `_areStagesEnabled`.
    void ReadFields(Engine::FieldReader& fields) override;
    void Setup(std::vector<int> stages, std::vector<StageGroup> groups, bool stagesEnabled);

    void SetState(bool producing);
    void SetStageState(bool enabled);
    // The highest stage whose threshold is at or below the percent, 0 below every one.
    void SetStage(int percent);

    int CurrentStage() const { return _currentStage; }
    bool AreStagesEnabled() const { return _areStagesEnabled; }

private:
    Engine::Ref<Engine::GameObject> _productionState;
    Engine::Ref<Engine::GameObject> _idleState;
    Engine::Ref<Engine::Animator> _animator;
    std::string _animatorBoolParameterName;
    std::vector<StageGroup> _stageGroups;
    std::vector<int> _stages;
    int _currentStage = -1;
    bool _areStagesEnabled = false;
};

}  // namespace Tundralis
