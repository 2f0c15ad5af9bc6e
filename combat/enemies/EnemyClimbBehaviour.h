#pragma once

#include <memory>
#include <vector>

#include "combat/enemies/EnemyComponent.h"
#include "platform/async/Routine.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "world/navigation/INavigationMover.h"

namespace Engine {
class AnimationClip;
}

namespace Tundralis::Gameplay {
class EnemyClimbLink;
class IInteractable;
}  // namespace Tundralis::Gameplay

namespace Tundralis::Gameplay::Enemies {

class EnemyAnimation;
class EnemyInteraction;
class EnemyPathfindingBehaviour;

// Climbing over off-mesh links: near a climb link (1.5 units, inclusive)
// the mover uses the climb end-reached distance; crossing a link waits for
// an attack to end, turns and slides the enemy onto the link's start, plays
// the climb-up (or, reversed, climb-down) clip and places the enemy at the
// link's end (turned about when reversed) unless it died meanwhile.
// Fields `_climbUpClip`, `_climbDownClip` (clip documents).
class EnemyClimbBehaviour : public EnemyComponent {
public:
    ENGINE_CLASS(EnemyClimbBehaviour, EnemyComponent)
    static constexpr float LinkEffectiveSqrDistance = 2.25f;
    static constexpr float PoseTweenDuration = 0.5f;

    EnemyClimbBehaviour();
    ~EnemyClimbBehaviour() override;

    void ReadFields(Engine::FieldReader& fields) override;
    void Init(InitValues& values) override;
    void Dispose() override;

    Engine::Routine OnTraverseOffMeshLink(OffMeshLinkTraversal link);
    bool IsClimbing() const { return _isClimbing; }
    bool IsAffectedByLink() const { return _isAffectedByLink; }
    size_t ActiveLinks() const { return _activeLinks.size(); }
    void SetClips(std::shared_ptr<const Engine::AnimationClip> up, std::shared_ptr<const Engine::AnimationClip> down) {
        _climbUpClip = std::move(up);
        _climbDownClip = std::move(down);
    }

protected:
    void Update() override;

private:
    void OnLinkEntered(IInteractable& interactable);
    void OnLinkLeft(IInteractable& interactable);
    void StartClimb(const OffMeshLinkTraversal& link);
    void OnClimbCompleted();
    void EndClimb();
    void OnDied();

    std::shared_ptr<const Engine::AnimationClip> _climbUpClip;
    std::shared_ptr<const Engine::AnimationClip> _climbDownClip;
    EnemyPathfindingBehaviour* _pathfindingBehaviour = nullptr;
    EnemyAnimation* _animation = nullptr;
    EnemyInteraction* _interaction = nullptr;
    std::vector<Engine::Ref<EnemyClimbLink>> _activeLinks;
    bool _isClimbing = false;
    bool _isAffectedByLink = false;
    std::shared_ptr<const Engine::AnimationClip> _climbClipInstance;
    Engine::Subscription _entered;
    Engine::Subscription _left;
    Engine::Subscription _died;
};

}  // namespace Tundralis::Gameplay::Enemies
