#pragma once

#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace KorvaneAudio {

// A tag asset naming an area or a surface. Two are equal when they are the
// same asset or both have the same non-empty id; none equals nothing.
class TriggerType : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(TriggerType, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;
    const std::string& Id() const { return id; }
    void SetId(std::string value) { id = std::move(value); }

    static bool Same(const TriggerType* a, const TriggerType* b);

private:
    std::string id;
};

class FootstepTriggerType : public TriggerType {
public:
    ENGINE_CLASS(FootstepTriggerType, TriggerType)
};

class AmbientTriggerType : public TriggerType {
public:
    ENGINE_CLASS(AmbientTriggerType, TriggerType)
};

}  // namespace KorvaneAudio
