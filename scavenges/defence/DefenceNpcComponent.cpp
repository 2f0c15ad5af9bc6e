/*
 * Stores the owning NPC for Self(); overriding Init methods call this first.
 */
#include "scavenges/defence/DefenceNpcComponent.h"

#include "scavenges/defence/DefenceNpc.h"

namespace Tundralis::Gameplay {

void DefenceNpcComponent::Init(DefenceNpc& self) { _self = &self; }

}  // namespace Tundralis::Gameplay
