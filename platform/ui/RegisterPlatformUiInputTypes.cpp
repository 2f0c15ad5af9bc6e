#include "platform/ui/RegisterPlatformUiInputTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Engine {

void RegisterPlatformUiInputTypes(TypeRegistry& types) {
    types.Register<GraphicRaycaster, Component>("Engine.GraphicRaycaster");
    types.Register<ScrollRect, Component>("Engine.ScrollRect");
    types.Register<ContentSizeFitter, Component>("Engine.ContentSizeFitter");
    types.Register<LayoutElement, Component>("Engine.LayoutElement");
    types.Register<HorizontalLayoutGroup, Component, LayoutGroup>("Engine.HorizontalLayoutGroup");
    types.Register<VerticalLayoutGroup, Component, LayoutGroup>("Engine.VerticalLayoutGroup");
}

}  // namespace Engine
