#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {

class Rigidbody;

// A ball-and-socket link from this object's body to another one. The
// headless physics moves bodies one by one, so the joint is the record of
// which body it holds; none connected means the bone hangs free.
class CharacterJoint : public Component {
public:
    ENGINE_CLASS(CharacterJoint, Component)

    Rigidbody* GetConnectedBody() const { return _connectedBody.Get(); }
    void SetConnectedBody(Rigidbody* body);

    // `connectedBody`.
    void ReadFields(FieldReader& fields) override;

private:
    Ref<Rigidbody> _connectedBody;
};

}  // namespace Engine
