#pragma once

#include <string>

namespace Engine {
class Transform;
}

namespace Tundralis::UI {

// The HUD's layer of markers pointing at off-screen targets.
class IOffScreenTargetIndicators {
public:
    // OffScreenTargetIndicatorType
    enum class IndicatorType { Defaultindicator = 0 };

    virtual ~IOffScreenTargetIndicators() = default;
    virtual void AddIndicator(Engine::Transform* target, const std::string& icon, IndicatorType type,
                              float scale) = 0;
    virtual void RemoveIndicator(Engine::Transform* target) = 0;
};

}  // namespace Tundralis::UI
