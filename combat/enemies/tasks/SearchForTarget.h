#pragma once

#include <optional>

#include "combat/enemies/tasks/EnemyTaskVariables.h"
#include "platform/bt/BtTask.h"

namespace Tundralis {

// Looking for the expected target: success when the settings are aggressive
// and the kind's own test passes. Fields `_settings`, `_expectedTarget`,
// `_self`, `_ignoreYAxis`.
class SearchForTarget : public Engine::BtActionTask, public EnemyTaskVariables {
public:
    ENGINE_CLASS(SearchForTarget, BtActionTask)
    void Bind(Engine::BtFieldReader& fields) override;

protected:
    void OnAwake(Engine::BtContext& context) override;
    Engine::BtStatus OnTick(Engine::BtContext& context) override;
    virtual bool TestForSepcifiedRange(Engine::BtContext& context) = 0;
    // The expected target alive; its squared distance to the owner.
    bool TargetDistance(Engine::BtContext& context, float& squared);
    // What every kind's test reads: the living target's squared distance, the enemy and its settings.
    struct SearchRead {
        float squared = 0.0f;
        Gameplay::Enemies::Enemy* self = nullptr;
        const Gameplay::Enemies::EnemySettings* settings = nullptr;
    };
    // None when one is missing; the enemy is asked only for a living target.
    std::optional<SearchRead> ReadSearch(Engine::BtContext& context);

    SharedEnemySettings _settings;
    SharedCharacter _expectedTarget;
    SharedEnemy _self;
    Engine::BtParam<bool> _ignoreYAxis;
    Engine::Ref<Engine::Transform> _meTransform;
};

// The target comes into the effective aggro range (inclusive), seen, and
// reachable when required: aggro on, focus off.
class SearchForTarget_Agroed : public SearchForTarget {
public:
    ENGINE_CLASS(SearchForTarget_Agroed, SearchForTarget)

protected:
    std::string_view TaskName() const override { return "SearchForTarget_Agroed"; }
    bool TestForSepcifiedRange(Engine::BtContext& context) override;
};

// The target in the focus band: beyond the aggro range, within the focus range.
class SearchForTarget_Focused : public SearchForTarget {
public:
    ENGINE_CLASS(SearchForTarget_Focused, SearchForTarget)

protected:
    std::string_view TaskName() const override { return "SearchForTarget_Focused"; }
    Engine::BtStatus OnTick(Engine::BtContext& context) override;
    bool TestForSepcifiedRange(Engine::BtContext& context) override;
};

// The target alive and reachable when required; no range, no state change.
class SearchForTarget_Reachable : public SearchForTarget {
public:
    ENGINE_CLASS(SearchForTarget_Reachable, SearchForTarget)

protected:
    std::string_view TaskName() const override { return "SearchForTarget_Reachable"; }
    bool TestForSepcifiedRange(Engine::BtContext& context) override;
};

}  // namespace Tundralis
