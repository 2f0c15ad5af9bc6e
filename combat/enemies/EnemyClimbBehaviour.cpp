/*
 * Carries an enemy over off-mesh links and tells its pathfinding when a climb link is near. Init
 * registers a traversal handler with the navmesh mover and listens to the interaction's trigger
 * events, which keep the list of active links that Update measures each time it runs. The
 * traversal routine and the climb clip meet in `_isClimbing`: StartClimb sets it, the routine
 * waits on it and EndClimb clears it. Dispose undoes the registrations, since their callbacks hold
 * a bare `this`.
 */
#include "combat/enemies/EnemyClimbBehaviour.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyAnimation.h"
#include "combat/enemies/EnemyEventController.h"
#include "combat/enemies/EnemyInteraction.h"
#include "combat/enemies/EnemyPathfindingBehaviour.h"
#include "framework/animation/CustomAnimationPlayer.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationWorld.h"
#include "platform/core/ContentError.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Math.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "world/navigation/EnemyClimbLink.h"

namespace Tundralis::Gameplay::Enemies {

namespace {

// An empty path gives a null clip, so both climb clips are optional. A path that cannot be loaded
// is reported against the field it came from.
std::shared_ptr<const Engine::AnimationClip> ReadClip(Engine::FieldReader& fields, const char* field) {
    const std::string path = fields.String(field);
    if (path.empty()) return nullptr;
    try {
        return Engine::AnimationWorld::For(Engine::Runtime::Current()).LoadClip(path);
    } catch (const Engine::ContentError& error) {
        fields.Fail(field, error.what());
    }
}

}  // namespace

EnemyClimbBehaviour::EnemyClimbBehaviour() = default;
EnemyClimbBehaviour::~EnemyClimbBehaviour() = default;

void EnemyClimbBehaviour::ReadFields(Engine::FieldReader& fields) {
    EnemyComponent::ReadFields(fields);
    _climbUpClip = ReadClip(fields, "_climbUpClip");
    _climbDownClip = ReadClip(fields, "_climbDownClip");
}

void EnemyClimbBehaviour::Init(InitValues& values) {
    EnemyComponent::Init(values);
    Enemy* enemy = Owner();
    _pathfindingBehaviour = enemy != nullptr ? enemy->GetEnemyComponentOfType<EnemyPathfindingBehaviour>() : nullptr;
    _animation = enemy != nullptr ? enemy->GetEnemyComponentOfType<EnemyAnimation>() : nullptr;
    _interaction = enemy != nullptr ? enemy->GetEnemyComponentOfType<EnemyInteraction>() : nullptr;
    // Only the navmesh mover is given the handler; with another kind the link events below still
    // work, but no traversal starts from here.
    if (_pathfindingBehaviour != nullptr && _pathfindingBehaviour->Ai() != nullptr &&
        _pathfindingBehaviour->Ai()->MoverKind() == INavigationMover::Kind::NavmeshMover)
        _pathfindingBehaviour->Ai()->SetOffMeshLinkHandler(
            [this](OffMeshLinkTraversal link) { return OnTraverseOffMeshLink(link); });
    if (_interaction != nullptr) {
        _entered = Engine::Subscription(_interaction->TriggerEntered,
                                        [this](Enemy&, IInteractable& interactable) { OnLinkEntered(interactable); });
        _left = Engine::Subscription(_interaction->TriggerExited,
                                     [this](Enemy&, IInteractable& interactable) { OnLinkLeft(interactable); });
    }
    if (values.Events != nullptr) _died = Engine::Subscription(values.Events->Died, [this](Enemy&) { OnDied(); });
}

void EnemyClimbBehaviour::Dispose() {
    EnemyComponent::Dispose();
    _activeLinks.clear();
    if (_pathfindingBehaviour != nullptr && _pathfindingBehaviour->Ai() != nullptr)
        _pathfindingBehaviour->Ai()->SetOffMeshLinkHandler({});
    _entered.Reset();
    _left.Reset();
    _died.Reset();
    _isAffectedByLink = false;
}

void EnemyClimbBehaviour::OnLinkEntered(IInteractable& interactable) {
    auto* link = dynamic_cast<EnemyClimbLink*>(&interactable);
    if (link == nullptr) return;
    // A link is listed once however often its entry is raised, so ActiveLinks counts distinct
    // links and a single exit removes it.
    for (const auto& listed : _activeLinks)
        if (listed.Get() == link) return;
    _activeLinks.emplace_back(link);
}

void EnemyClimbBehaviour::OnLinkLeft(IInteractable& interactable) {
    auto* link = dynamic_cast<EnemyClimbLink*>(&interactable);
    if (link == nullptr) return;
    _activeLinks.erase(std::remove_if(_activeLinks.begin(), _activeLinks.end(),
                                      [link](const Engine::Ref<EnemyClimbLink>& listed) { return listed.Get() == link; }),
                       _activeLinks.end());
}

void EnemyClimbBehaviour::Update() {
    // Most enemies near no link: the body's position is not asked for then.
    if (_activeLinks.empty()) {
        if (!_isAffectedByLink) return;
        // The last link was left while the climb distance was still on. It is switched off once
        // here; later calls return at the check above.
        _isAffectedByLink = false;
        if (_pathfindingBehaviour != nullptr) _pathfindingBehaviour->SetClimbEndReachedDistanceActive(false);
        return;
    }
    const Engine::Transform* body = Owner() != nullptr ? Owner()->GetTransform() : GetTransform();
    const glm::vec3 position = body->GetPosition();
    bool affected = false;
    for (const auto& listed : _activeLinks) {
        const EnemyClimbLink* link = listed.Get();
        if (link == nullptr) continue;
        const glm::vec3 offset = link->GetTransform()->GetPosition() - position;
        // Squared lengths spare the root, and height counts too: an offset of (1, 0, 1) gives 2
        // and is within 2.25, while (1, 1, 1) gives 3 and is not. One link in range is enough,
        // hence the break.
        if (glm::dot(offset, offset) <= LinkEffectiveSqrDistance) {
            affected = true;
            break;
        }
    }
    // The pathfinding hears only of changes, not of every update spent inside or outside the
    // range.
    if (affected == _isAffectedByLink) return;
    _isAffectedByLink = affected;
    if (_pathfindingBehaviour != nullptr) _pathfindingBehaviour->SetClimbEndReachedDistanceActive(affected);
}

// Runs as a coroutine over many frames, which is why `link` is taken by value: a reference could
// dangle after the first yield. The two tweens are not awaited, so the move onto the link's start
// overlaps the beginning of the climb clip.
Engine::Routine EnemyClimbBehaviour::OnTraverseOffMeshLink(OffMeshLinkTraversal link) {
    Enemy* enemy = Owner();
    if (enemy == nullptr) co_return;
    while (enemy->IsAttacking()) co_yield nullptr;
    // The tweens and the code after the waits may run when the body is gone, so they go through
    // this reference and test it each time.
    Engine::Ref<Engine::Transform> body(enemy->GetTransform());
    const glm::vec3 from = body->GetPosition();
    const glm::vec3 fromEuler = body->GetEulerAngles();
    glm::vec3 toEuler = Engine::Math::ToEuler(link.firstRotation);
    // A reversed crossing faces the other way: a yaw of 90 becomes 270.
    if (link.reverse) toEuler.y += 180.0f;
    Engine::Tweens::To([body, from] { return body ? body->GetPosition() : from; },
                       [body](glm::vec3 p) {
                           if (Engine::Transform* t = body.Get()) t->SetPosition(p);
                       },
                       link.firstPosition, PoseTweenDuration);
    Engine::Tweens::To([body, fromEuler] { return body ? body->GetEulerAngles() : fromEuler; },
                       [body](glm::vec3 e) {
                           if (Engine::Transform* t = body.Get()) t->SetEulerAngles(e);
                       },
                       toEuler, PoseTweenDuration);
    StartClimb(link);
    while (_isClimbing) co_yield nullptr;
    // An enemy that died on the way stays where it is instead of being moved to the link's end.
    if (!enemy->IsAlive()) co_return;
    Engine::Transform* t = body.Get();
    if (t == nullptr) co_return;
    glm::quat end = link.secondRotation;
    // Multiplied on the right, the half turn is about the rotation's own up axis, so a tilted end
    // pose keeps its tilt.
    if (link.reverse) end = end * glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    t->SetPositionAndRotation(link.secondPosition, end);
}

void EnemyClimbBehaviour::StartClimb(const OffMeshLinkTraversal& link) {
    Brask::CustomAnimationPlayer* player = _animation != nullptr ? _animation->CustomAnimationPlayer() : nullptr;
    // Nothing has been changed yet at this point, so there is no state to undo, and the waiting
    // routine finds `_isClimbing` false and does not hang.
    if (player == nullptr) return;
    // Set before the clip is started, because EndClimb ignores calls while the flag is false and
    // would miss a completion that came at once.
    _isClimbing = true;
    if (Enemy* enemy = Owner()) {
        // These blocks and the animator flag below are taken back in EndClimb; whatever is added
        // here needs its counterpart there.
        enemy->SetBehaviourAnimationStateBlocked(true);
        enemy->SetIsClimbing(true);
    }
    _animation->ToggleIsClimbing(true);
    const auto& clip = link.reverse ? _climbDownClip : _climbUpClip;
    // Each climb plays its own copy, so the clip object given to the player is never the one held
    // in the fields.
    _climbClipInstance = clip ? std::make_shared<const Engine::AnimationClip>(*clip) : nullptr;
    player->PlayCustomAnimation(_climbClipInstance, [this] { OnClimbCompleted(); }, 0.2f, 0.0f);
    // No clip to play: the player finishes nothing, so the climb ends here.
    if (!_climbClipInstance) EndClimb();
}

void EnemyClimbBehaviour::OnClimbCompleted() { EndClimb(); }

void EnemyClimbBehaviour::EndClimb() {
    // Makes the end run once per climb, even if both the completion callback and StartClimb's own
    // call for a missing clip get here.
    if (!_isClimbing) return;
    _isClimbing = false;
    if (Enemy* enemy = Owner()) {
        enemy->SetBehaviourAnimationStateBlocked(false);
        enemy->SetIsClimbing(false);
    }
    if (_animation != nullptr) _animation->ToggleIsClimbing(false);
    _climbClipInstance.reset();
}

// Stops whatever clip the custom player is running at death, whether or not it is a climb clip.
void EnemyClimbBehaviour::OnDied() {
    Brask::CustomAnimationPlayer* player = _animation != nullptr ? _animation->CustomAnimationPlayer() : nullptr;
    if (player != nullptr && player->IsClipPlaying()) player->StopCurrentAnimation();
}

}  // namespace Tundralis::Gameplay::Enemies
