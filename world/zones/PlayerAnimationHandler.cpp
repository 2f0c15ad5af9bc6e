/*
 * Holds a reference to an animator, set by ReadFields or SetAnimator; callers must be ready for
 * GetAnimator to return null, as WallHeadingZone is.
 */
#include "world/zones/PlayerAnimationHandler.h"

#include "platform/animation/Animator.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

Engine::Animator* PlayerAnimationHandler::GetAnimator() const { return animator.Get(); }

void PlayerAnimationHandler::SetAnimator(Engine::Animator* value) { animator = Engine::Ref<Engine::Animator>(value); }

void PlayerAnimationHandler::ReadFields(Engine::FieldReader& fields) { fields.Reference("animator", animator); }

}  // namespace Tundralis::Gameplay
