#pragma once

#include <memory>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "world/temperature/TemperatureInfo.h"

namespace Tundralis::Gameplay {

// A goal shared by several temperature zones; the one object is what the
// model compares when a zone releases it.
class TemperatureZoneSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(TemperatureZoneSettings, ScriptableObject)
    const std::shared_ptr<TemperatureInfo>& Temperature() const { return _temperature; }

    void ReadFields(Engine::FieldReader& fields) override;

private:
    std::shared_ptr<TemperatureInfo> _temperature = std::make_shared<TemperatureInfo>();
};

}  // namespace Tundralis::Gameplay
