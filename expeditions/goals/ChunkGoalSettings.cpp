/*
 * Loads a goal's settings and turns them into a live goal by looking up the name from GoalType in
 * the type registry. An unknown name, a class that is no goal and a TypeError during creation all
 * end in one warning and a null result, so callers must check for null.
 */
#include "expeditions/goals/ChunkGoalSettings.h"

#include <functional>

#include "expeditions/goals/ChunkGoal.h"
#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

void ChunkGoalSettings::ReadFields(Engine::FieldReader& fields) {
    ScriptableObject::ReadFields(fields);
    // Without this key the current id stays, whereas the fields below are assigned on every read.
    if (fields.Has("_goalID")) _goalID = SerializableGuid(fields.String("_goalID"));
    _focusTargetOnActivation = fields.Bool("_focusTargetOnActivation", true);
    _description = fields.String("_description");
    _icon = fields.String("_icon");
}

std::unique_ptr<ChunkGoal> ChunkGoalSettings::GetGoalInstance(IModelsHolder& models,
                                                              const Engine::TypeRegistry& types) const {
    const char* name = GoalType();
    const Engine::TypeRegistry::TypeInfo* info = types.Find(name);
    std::string why;
    if (info == nullptr) why = std::string("'") + name + "' is no registered class";
    else if (!types.Is(info->type, typeid(ChunkGoal))) why = std::string("'") + name + "' is no chunk goal";
    if (why.empty()) {
        try {
            // These wrapper types mirror the tuple in RegisterChunkGoal; the goal receives
            // references, so the asset and models must outlive it.
            return types.CreateAs<ChunkGoal, std::reference_wrapper<const ChunkGoalSettings>,
                                  std::reference_wrapper<IModelsHolder>>(*info, std::cref(*this), std::ref(models));
        } catch (const Engine::TypeError& error) {
            why = error.what();
        }
    }
    Brask::BraskLogger::LogWarning(Brask::TextFormat::Format(NoGoalClassMessage, GetName(), why));
    return nullptr;
}

}  // namespace Tundralis::Gameplay
