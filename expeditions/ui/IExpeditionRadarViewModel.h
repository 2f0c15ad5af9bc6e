#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveProperty.h"

namespace Tundralis::Gameplay {

// The navigation window's radar as its view binds it.
class IExpeditionRadarViewModel : public Brask::IDisposable {
public:
    virtual const std::string& Coordinates() const = 0;
    // Where the target lies from home.
    virtual glm::vec2 FakeCoordinates() const = 0;
    virtual Brask::Reactive::ReactiveProperty<std::string>& Timer() = 0;
    virtual const std::vector<glm::vec2>& PassedTargets() const = 0;
    virtual float Progress() const = 0;
    virtual const std::string& CurrentSegment() const = 0;
};

}  // namespace Tundralis::Gameplay
