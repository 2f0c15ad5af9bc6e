/*
 * Sets the stop number a marker carries, either from its stored fields or through Init, which
 * ignores the spline.
 */
#include "expeditions/driving/DrivingStarter.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

void DrivingStarter::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    _nextStop = fields.Int("_nextStop", _nextStop);
}

void DrivingStarter::Init(DrivingSpline&, std::int32_t nextStop) { _nextStop = nextStop; }

}  // namespace Tundralis::Gameplay
