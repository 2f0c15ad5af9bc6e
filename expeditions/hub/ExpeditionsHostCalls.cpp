/*
 * Lets the host act on expeditions through named calls whose arguments arrive as text. Each
 * handler parses its GUIDs before it touches the game, then finds the live objects through the
 * current runtime. A malformed argument or an absent object ends in a standard exception with a
 * readable message. Nothing is kept between calls, so a handler works on whatever is loaded at
 * that moment.
 */
#include "expeditions/hub/ExpeditionsHostCalls.h"

#include <stdexcept>
#include <string>

#include "expeditions/goals/EnemyHordeChunkGoal.h"
#include "expeditions/goals/EnemyHordeChunkGoalHandler.h"
#include "expeditions/hub/ExpeditionsControllerModel.h"
#include "framework/Guid.h"
#include "platform/core/FieldReader.h"
#include "platform/core/HostCalls.h"
#include "platform/core/Runtime.h"
#include "spine/root/Game.h"
#include "spine/root/PersistentModelsHolder.h"

namespace Tundralis::Gameplay {

namespace {

// The text is read outside the try, so an error from the read itself passes on unchanged. A parse
// failure becomes an invalid_argument that names the argument and quotes its text.
SerializableGuid GuidArgument(const Engine::FieldReader& args, const char* name) {
    const std::string text = args.String(name);
    try {
        return SerializableGuid::FromGuid(Brask::Guid::Parse(text));
    } catch (const std::exception&) {
        throw std::invalid_argument(std::string("'") + name + "' must be a GUID, got '" + text + "'");
    }
}

void ChooseExpedition(const Engine::FieldReader& args) {
    const SerializableGuid expedition = GuidArgument(args, "expedition");
    const SerializableGuid segment = GuidArgument(args, "segment");
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    if (runtime == nullptr) throw std::runtime_error("the game is not running");
    // Only the first Game found is used, since the body either throws or returns on its first
    // pass. The throw after the loop is reached when there is no Game at all.
    for (Game* game : runtime->FindObjectsOfType<Game>()) {
        PersistentModelsHolder* holder = game->GetPersistentModelsHolder();
        auto* controller = holder != nullptr ? holder->Get<ExpeditionsControllerModel>(true) : nullptr;
        if (controller == nullptr) throw std::runtime_error("the expeditions controller is not loaded yet");
        controller->StartReloadChoosenData(expedition, segment);
        return;
    }
    throw std::runtime_error("the game is not running");
}

// What the chunk's authored goal-start event does in the scene: sends the
// horde of the current chunk's horde goal with that id.
void StartChunkHorde(const Engine::FieldReader& args) {
    const SerializableGuid goalId = GuidArgument(args, "goal");
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    if (runtime == nullptr) throw std::runtime_error("the game is not running");
    // The first matching goal wins, across the handlers in the order found; a later goal with the
    // same id is not started.
    for (EnemyHordeChunkGoalHandler* handler : runtime->FindObjectsOfType<EnemyHordeChunkGoalHandler>())
        for (EnemyHordeChunkGoal* goal : handler->Goals())
            if (goal->GetGoalID() == goalId) {
                handler->StartHorde(goal->Settings());
                return;
            }
    throw std::runtime_error("no horde goal with id " + goalId.ToString() + " in the current chunk");
}

}  // namespace

void RegisterExpeditionsHostCalls() {
    Engine::HostCalls::Register("ChooseExpedition", ChooseExpedition);
    Engine::HostCalls::Register("StartChunkHorde", StartChunkHorde);
}

}  // namespace Tundralis::Gameplay
