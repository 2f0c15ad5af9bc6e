/*
 * Enters pointer-input and layout components into the TypeRegistry it is handed, pairing each
 * class with a string name, and keeps no state of its own.
 */
#include "platform/ui/RegisterPlatformUiInputTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Engine {

// The names are literals apart from the C++ identifiers, so renaming a class here leaves the name
// data refers to unchanged.
void RegisterPlatformUiInputTypes(TypeRegistry& types) {
    types.Register<GraphicRaycaster>("Engine.GraphicRaycaster");
    types.Register<EventTrigger>("Engine.EventTrigger");
    types.Register<ScrollRect>("Engine.ScrollRect");
    types.Register<ContentSizeFitter>("Engine.ContentSizeFitter");
    types.Register<LayoutElement>("Engine.LayoutElement");
    types.Register<HorizontalLayoutGroup>("Engine.HorizontalLayoutGroup");
    types.Register<VerticalLayoutGroup>("Engine.VerticalLayoutGroup");
}

}  // namespace Engine
