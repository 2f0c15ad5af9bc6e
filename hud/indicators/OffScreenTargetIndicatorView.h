#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "hud/indicators/IndicatorOffsets.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Brask::Reactive {
class IReactivePropertyObserver;
}

namespace Tundralis::UI {

class IOffScreenTargetIndicatorViewModel;

// Where a marker goes for a target's screen point p (pixels from the
// lower-left corner, z the depth in front of the camera) on a W x H screen.
struct IndicatorPlacement {
    bool inSight = false;
    // In canvas units (pixels over the canvas scale factor).
    glm::vec2 anchoredPosition{0.0f};
    // Degrees about the screen normal from straight up towards the target
    // (counter-clockwise positive); 0 while in sight.
    float arrowAngle = 0.0f;
};

// One marker: on its target while the target is on screen, else on the
// screen's edge rectangle with the arrow turned towards it and the icon
// upright. A point behind the camera is mirrored first.
class OffScreenTargetIndicatorView : public Engine::Component {
public:
    ENGINE_CLASS(OffScreenTargetIndicatorView, Component)

    static IndicatorPlacement Place(glm::vec3 screenPoint, float width, float height, float scaleFactor,
                                    const IndicatorOffsets& offsets);
    // The ray from the screen's centre through p meets the edge rectangle
    // there; y is then kept between the bottom and top offsets.
    static glm::vec3 EdgePosition(glm::vec3 screenPoint, float width, float height, const IndicatorOffsets& offsets);
    static float ArrowAngle(glm::vec3 edgePosition, float width, float height);

    void ReadFields(Engine::FieldReader& fields) override;
    void Init(std::shared_ptr<IOffScreenTargetIndicatorViewModel> viewModel,
              Brask::Reactive::IReactivePropertyObserver& observer);

    void SetViews(Engine::RectTransform* arrow, Engine::Image* iconWithFixedRotation, Engine::Image* onScreenImage,
                  bool ignoreRotation);
    IOffScreenTargetIndicatorViewModel* ViewModel() const { return _viewModel.get(); }
    Engine::RectTransform* Arrow() const { return _offScreenTargetIndicator.Get(); }
    Engine::Image* Icon() const { return _iconWithFixedRotation.Get(); }
    Engine::Image* OnScreenImage() const { return _onScreenTargetIndicatorImage.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void MarkInSight();
    void MarkOutOfSight(float arrowAngle);

    Engine::Ref<Engine::RectTransform> _offScreenTargetIndicator;
    Engine::Ref<Engine::Image> _iconWithFixedRotation;
    Engine::Ref<Engine::Image> _onScreenTargetIndicatorImage;
    bool _ignoreRotation = false;
    Engine::Ref<Engine::RectTransform> _rectTransform;
    bool _isInitialized = false;
    std::shared_ptr<IOffScreenTargetIndicatorViewModel> _viewModel;
};

}  // namespace Tundralis::UI
