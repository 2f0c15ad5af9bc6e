#pragma once

#include <utility>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>

#include "framework/SerializableGuid.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "platform/core/TypeRegistry.h"

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::Gameplay {

class ChunkGoal;

// The settings asset of one chunk goal; it names the goal class it makes.
class ChunkGoalSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(ChunkGoalSettings, ScriptableObject)
    static inline const char* const NoGoalClassMessage = "[ChunkGoal] {0} makes no goal: {1}";

    void ReadFields(Engine::FieldReader& fields) override;

    const SerializableGuid& GoalID() const { return _goalID; }
    bool FocusTargetOnActivation() const { return _focusTargetOnActivation; }
    const std::string& Description() const { return _description; }
    const std::string& Icon() const { return _icon; }
    // The registered name of the goal class this asset makes.
    virtual const char* GoalType() const = 0;

    // A new goal of the class GoalType names, made with this asset and the
    // models; none (logged) when that name is no registered goal class taking them.
    std::unique_ptr<ChunkGoal> GetGoalInstance(IModelsHolder& models,
                                               const Engine::TypeRegistry& types = Engine::TypeRegistry::Global()) const;

    // For tests and tools that make assets in code.
    void SetGoalID(SerializableGuid id) { _goalID = std::move(id); }
    void SetDescription(std::string description) { _description = std::move(description); }

private:
    SerializableGuid _goalID;
    bool _focusTargetOnActivation = true;
    std::string _description;
    std::string _icon;
};

// The settings of the cinematic goal; it adds nothing.
class CinematicChunkGoalSettings : public ChunkGoalSettings {
public:
    ENGINE_CLASS(CinematicChunkGoalSettings, ChunkGoalSettings)
    static constexpr const char* GoalTypeName = "Tundralis.CinematicChunkGoal";
    const char* GoalType() const override { return GoalTypeName; }
};

// Registers a goal class under `name` with the constructor goal creation calls.
template <typename Goal>
void RegisterChunkGoal(Engine::TypeRegistry& types, std::string name) {
    static_assert(std::is_constructible_v<Goal, const ChunkGoalSettings&, IModelsHolder&>);
    types.Register<Goal>(std::move(name));
    types.RegisterConstructor<Goal, ChunkGoal>(
        std::type_identity<std::tuple<std::reference_wrapper<const ChunkGoalSettings>,
                                      std::reference_wrapper<IModelsHolder>>>{});
}

}  // namespace Tundralis::Gameplay
