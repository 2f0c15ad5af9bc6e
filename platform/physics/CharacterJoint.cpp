/*
 * Stores which body the joint is connected to, set by a caller or read from fields.
 */
#include "platform/physics/CharacterJoint.h"

#include "platform/core/FieldReader.h"
#include "platform/physics/Rigidbody.h"

namespace Engine {

void CharacterJoint::SetConnectedBody(Rigidbody* body) { _connectedBody = body; }

void CharacterJoint::ReadFields(FieldReader& fields) { fields.Reference("connectedBody", _connectedBody); }

}  // namespace Engine
