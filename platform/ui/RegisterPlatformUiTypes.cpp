/*
 * Enters the drawn UI components, with Canvas, CanvasGroup and RectTransform, into the
 * TypeRegistry it is handed, one string name per class.
 */
#include "platform/ui/RegisterPlatformUiTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleRenderer.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Slider.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VideoPlayer.h"

namespace Engine {

// ScrollRect and the layout components are entered by RegisterPlatformUiInputTypes, so a registry
// meant to know both sets has to go through both functions.
void RegisterPlatformUiTypes(TypeRegistry& types) {
    types.Register<Canvas>("Engine.Canvas");
    types.Register<CanvasGroup>("Engine.CanvasGroup");
    types.Register<RectTransform>("Engine.RectTransform");
    types.Register<Image>("Engine.Image");
    types.Register<Text>("Engine.Text");
    types.Register<ParticleRenderer>("Engine.ParticleRenderer");
    types.Register<RawImage>("Engine.RawImage");
    types.Register<Slider>("Engine.Slider");
    types.Register<VideoPlayer>("Engine.VideoPlayer");
}

}  // namespace Engine
