/*
 * Reports scene NPCs' pose bools and the ends of their interrupt clips. Listen takes the NPCs
 * registered at that moment, subscribes to the interrupting ones and records the current value of
 * each pose bool without printing it. Frame then compares the animators with those records and
 * prints only differences; Unlisten drops the records.
 */
#include "app/NpcTopic.h"

#include <string>

#include "app/StateModelTopicFind.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "scavenges/npc/BaseNPC.h"
#include "scavenges/npc/InterruptingNPC.h"
#include "scavenges/npc/NpcBehaviorModel.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::Host {

// Instantiates the base's members here, where the model type is complete; the topic's header only
// forward-declares it.
template class StateModelTopic<Gameplay::NpcBehaviorModel>;

namespace {

// The bools the attend and crafter behaviours write.
constexpr const char* PoseNames[] = {"IsLooking", "IsTrading", "IsUpgrading", "IsCrafting", "IsAttacking", "IsFreezing"};

}  // namespace

bool NpcTopic::IsReady(const Gameplay::NpcBehaviorModel& model) const { return model.IsLoaded(); }

void NpcTopic::Listen(Gameplay::NpcBehaviorModel&, GameStateBase&) {
    for (Gameplay::BaseNPC* npc : SceneObjectsRegistry::GetAllGuidOwners<Gameplay::BaseNPC>()) {
        if (auto* interrupting = dynamic_cast<Gameplay::InterruptingNPC*>(npc)) {
            const Engine::GameObject* owner = npc->GetGameObject();
            // The name is copied into the handler, so printing it later need not touch the NPC or
            // its object.
            std::string name = owner != nullptr ? owner->GetName() : std::string("?");
            Keep(Engine::Subscription(interrupting->AnimationInterruptFinished, [this, alive = Alive(), name] {
                if (alive) Print(name + " interrupt ended");
            }));
        }
        const Engine::Animator* animator = npc->Animator();
        if (animator == nullptr) continue;
        for (const char* name : PoseNames) {
            const int hash = Engine::Animator::StringToHash(name);
            // Animators differ in their parameters, so only bools this one has are polled. One NPC
            // can add several entries, one for each pose found.
            if (animator->HasParameter(hash)) _poses.push_back({Engine::Ref<Gameplay::BaseNPC>(npc), hash, animator->GetBool(hash)});
        }
    }
}

// Polled through weak references: the NPCs leave with their scene.
void NpcTopic::Frame() {
    // This override replaces the base's Frame, so the base must be called by hand, and first, so
    // that the loop sees the poses as the base leaves them.
    StateModelTopic::Frame();
    for (Pose& pose : _poses) {
        const Gameplay::BaseNPC* npc = pose.npc.Get();
        const Engine::Animator* animator = npc != nullptr ? npc->Animator() : nullptr;
        if (animator == nullptr || animator->GetBool(pose.parameter) == pose.shown) continue;
        // The two bools differ here, so flipping the record equals storing the new value, and the
        // next frame stays quiet until another change.
        pose.shown = !pose.shown;
        const Engine::GameObject* owner = npc->GetGameObject();
        Print((owner != nullptr ? owner->GetName() : std::string("?")) + " " +
              std::string(Engine::Animator::HashName(pose.parameter)) + (pose.shown ? " true" : " false"));
    }
}

void NpcTopic::Unlisten() { _poses.clear(); }

}  // namespace Tundralis::Host
