#pragma once

#include <string>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Brask {

// A scene object identified by a text GUID set in the scene (to the scene's
// object registry and in saved data).
class GuidOwner : public Engine::Component {
public:
    ENGINE_CLASS(GuidOwner, Component)
    void ReadFields(Engine::FieldReader& fields) override;
    virtual const std::string& Guid() const { return _guid; }

protected:
    std::string _guid;
};

}  // namespace Brask
