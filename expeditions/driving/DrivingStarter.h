#pragma once

#include <cstdint>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Tundralis::Gameplay {

class DrivingSpline;

// One stop marker under the driving path: a ride started here drives to
// stop NextStopIndex.
class DrivingStarter : public Engine::Component {
public:
    ENGINE_CLASS(DrivingStarter, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    std::int32_t NextStopIndex() const { return _nextStop; }
    void Init(DrivingSpline& spline, std::int32_t nextStop);

private:
    std::int32_t _nextStop = 1;
};

}  // namespace Tundralis::Gameplay
