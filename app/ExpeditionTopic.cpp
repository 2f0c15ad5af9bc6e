/*
 * Prints the progress of an expedition from three models of one state: the goal model the topic is
 * built on, and the chunk loader and object defense if the state has them. Each goal shown gets
 * its own progress and completion listeners, held in _shownGoals until the next chunk is
 * initialized or the topic stops listening. The other subscriptions are handed to Keep.
 */
#include "app/ExpeditionTopic.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/StateModelTopicFind.h"
#include "combat/population/DefenseObjectId.h"
#include "combat/population/ObjectDefenseModel.h"
#include "expeditions/chunks/AdventureChunk.h"
#include "expeditions/chunks/AdventureChunkConfig.h"
#include "expeditions/goals/ChunkGoal.h"
#include "expeditions/goals/ChunkGoalSettings.h"
#include "expeditions/goals/ExpeditionChunkGoalModel.h"
#include "expeditions/run/ExpeditionLoaderModel.h"
#include "framework/EnumTraits.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "scavenges/npc/ISavedNpcVehicle.h"
#include "scavenges/npc/StoryExpeditionNpc.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "world/camera/FocusableTarget.h"

namespace Tundralis::Host {

template class StateModelTopic<Gameplay::ExpeditionChunkGoalModel>;

namespace {

// The goal's class as its settings name it, without the namespace.
std::string ClassOf(const Gameplay::ChunkGoal& goal) {
    // The text after the last dot: "A.B.SomeGoal" gives "SomeGoal", and a name without a dot is
    // returned whole.
    const std::string name = goal.GetChunkSettings().GoalType();
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

// The ids of the rescued survivors the vehicle carries: each story expedition
// NPC whose body sits on its vehicle's seat.
std::vector<std::string> SeatedSurvivors() {
    std::vector<std::string> seated;
    // Goes through the registered focusable targets at the moment of the call, with no list kept
    // between calls. A target that is no story NPC, or whose vehicle or body is missing, falls
    // through as null and is passed over.
    for (Gameplay::FocusableTarget* target : SceneObjectsRegistry::GetAllGuidOwners<Gameplay::FocusableTarget>()) {
        auto* npc = dynamic_cast<Gameplay::StoryExpeditionNpc*>(target);
        auto* vehicle = npc != nullptr ? dynamic_cast<Gameplay::ISavedNpcVehicle*>(npc->Vehicle()) : nullptr;
        Engine::GameObject* body = npc != nullptr ? npc->View() : nullptr;
        Engine::Transform* seat = vehicle != nullptr ? vehicle->NpcSavedPlace() : nullptr;
        // Only a direct child of the seat counts; a body parented deeper below it is not reported.
        if (body != nullptr && seat != nullptr && body->GetTransform().GetParent() == seat) seated.push_back(npc->Id());
    }
    return seated;
}

}  // namespace

void ExpeditionTopic::Listen(Gameplay::ExpeditionChunkGoalModel& goals, GameStateBase& state) {
    // The loader and the defense model are optional: without them their lines are missing, but the
    // goals are still reported.
    if (auto* loader = state.Get<Gameplay::ExpeditionLoaderModel>(true)) {
        // A new chunk's goals replace the last one's (which may go without an unload).
        Keep(Engine::Subscription(loader->OnAdventureChunkInitialized,
                                  [this, alive = Alive()](Gameplay::AdventureChunk&, const Gameplay::AdventureChunkConfig&) {
                                      // This also ends the old goals' subscriptions. Goals are
                                      // told apart by address, so a stale entry could make a new
                                      // goal at the same address look already listened to.
                                      if (alive) _shownGoals.clear();
                                  }));
        Keep(Engine::Subscription(loader->OnAdventureChunkChanged,
                                  [this, loader, alive = Alive()](Gameplay::AdventureChunk*,
                                                                  const Gameplay::AdventureChunkConfig* config) {
                                      if (!alive) return;
                                      // A change to no chunk prints "chunk none"; a config whose
                                      // id has no value prints an empty id.
                                      const std::string id =
                                          config != nullptr ? config->ChunkID().Value.value_or("") : std::string("none");
                                      Print("chunk " + id + " last=" + (loader->IsCurrentChunkLast() ? "true" : "false"));
                                  }));
    }
    if (auto* defense = state.Get<Gameplay::ObjectDefenseModel>(true)) {
        // Builds one handler for each of the three defense events. Only the pointer to the text is
        // captured, so it must outlive the subscription, as the string literals passed below do.
        auto line = [this, alive = Alive()](const char* what) {
            return [this, alive, what](Gameplay::DefenseObjectId id) {
                if (alive) Print(std::string("defense ") + what + " " + std::string(Brask::EnumName(id)));
            };
        };
        Keep(Engine::Subscription(defense->DefenseStarted(), line("started")));
        Keep(Engine::Subscription(defense->DefenseFinished(), line("finished")));
        Keep(Engine::Subscription(defense->ObjectDestroyed(), line("object destroyed")));
    }
    Keep(Engine::Subscription(
        goals.GoalViewModelChanged,
        [this, alive = Alive()](const std::shared_ptr<Gameplay::ExpeditionTaskGoalViewModel>& viewModel) {
            // The view model may be empty or have no goal, and then there is nothing to name or
            // listen to.
            if (!alive || viewModel == nullptr || viewModel->Goal() == nullptr) return;
            Gameplay::ChunkGoal& goal = *viewModel->Goal();
            const std::string name = ClassOf(goal);
            Print("goal " + name + " \"" + viewModel->TaskDescription() + "\"");
            // The goal line above is printed each time the goal is shown, but its listeners are
            // added once; a second set would print each progress step twice.
            for (const ShownGoal& entry : _shownGoals)
                if (entry.goal == &goal) return;
            ShownGoal shown;
            shown.goal = &goal;
            // The name is captured by copy because the local is gone when the event fires. The
            // goal is captured by reference, so this subscription must not outlast it.
            shown.progress = Engine::Subscription(goal.ProgressChanged, [this, &goal, name, alive] {
                if (!alive) return;
                const auto [current, total] = goal.GetProgress();
                Print("goal progress " + name + " " + std::to_string(current) + "/" + std::to_string(total));
            });
            // The seats are read while the completion event runs, so a survivor seated later is
            // not in the list. Earlier survivors still on their seats are named again.
            shown.completed = Engine::Subscription(goal.Completed, [this, name, alive](const SerializableGuid&) {
                if (!alive) return;
                Print("goal completed " + name);
                // A rescue boards the survivor: say who rides along.
                if (name == "NPCInteractionChunkGoal")
                    for (const std::string& survivor : SeatedSurvivors()) Print("survivor on the vehicle " + survivor);
            });
            // The handlers refer to the goal and not to this entry, so the vector may move its
            // entries as it grows.
            _shownGoals.push_back(std::move(shown));
        }));
}

}  // namespace Tundralis::Host
