#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace Tundralis {

// One entry of the radio settings' ordered list as the expedition radar reads it.
struct RadioCoordinates {
    double xCoordinate = 0.0;
    double yCoordinate = 0.0;
    glm::vec2 fakeTargetCoordinates{0.0f};
    glm::vec2 fakeHomeCoordinates{0.0f};
};

// The radio's entries and which one is current (the radio model implements it).
class IRadioCoordinates {
public:
    virtual ~IRadioCoordinates() = default;
    // The radio settings' entries in their order.
    virtual const std::vector<RadioCoordinates>& RadioData() const = 0;
    // The index of the current entry in RadioData; -1 when there is none.
    virtual int CurrentRadioDataIndex() const = 0;
};

}  // namespace Tundralis
