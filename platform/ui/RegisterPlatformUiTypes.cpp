#include "platform/ui/RegisterPlatformUiTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Engine {

void RegisterPlatformUiTypes(TypeRegistry& types) {
    types.Register<Canvas, Component>("Engine.Canvas");
    types.Register<CanvasGroup, Component>("Engine.CanvasGroup");
    types.Register<RectTransform, Component>("Engine.RectTransform");
    types.Register<Image, Component>("Engine.Image");
    types.Register<Text, Component>("Engine.Text");
    types.Register<ParticleRenderer, Component>("Engine.ParticleRenderer");
}

}  // namespace Engine
