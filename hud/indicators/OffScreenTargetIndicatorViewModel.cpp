/*
 * Holds the data one marker is placed and drawn from. The target, camera, canvas, scale and
 * offsets are set once at construction; later updates touch just the icon and the visibility flag,
 * both exposed as reactive properties.
 */
#include "hud/indicators/OffScreenTargetIndicatorViewModel.h"

#include <utility>

namespace Tundralis::UI {

// The canvas scale factor is stored as a number, so a later change of the canvas scale does not
// reach a marker that already exists.
OffScreenTargetIndicatorViewModel::OffScreenTargetIndicatorViewModel(Engine::Transform* target, Engine::Camera* mainCamera,
                                                                     Engine::RectTransform* canvasRectTransform,
                                                                     float canvasScaleFactor, std::string sprite,
                                                                     float iconScaleMult, IndicatorOffsets offsets)
    : _target(target),
      _targetIdentity(target),
      _mainCamera(mainCamera),
      _canvasRectTransform(canvasRectTransform),
      _canvasScaleFactor(canvasScaleFactor),
      _targetSprite(std::move(sprite)),
      _iconScaleMult(iconScaleMult),
      _offsets(offsets) {}

void OffScreenTargetIndicatorViewModel::UpdateVisibility(bool isVisible, bool force) {
    if (force) _isVisible.SetForced(isVisible);
    else _isVisible.SetValue(isVisible);
}

}  // namespace Tundralis::UI
