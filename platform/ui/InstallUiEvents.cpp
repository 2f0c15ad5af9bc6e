/*
 * Clears the static state first, then hooks touches in before the update and layouts after it, so
 * layouts marked by touches are rebuilt that frame.
 */
#include "platform/ui/InstallUiEvents.h"

#include "platform/core/Runtime.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutRebuilder.h"

namespace Engine {

void InstallUiEvents(Runtime& runtime) {
    EventSystem::Reset();
    LayoutRebuilder::Reset();
    runtime.AddFrameHook(FramePhase::BeforeUpdate, [] { EventSystem::ProcessTouches(); });
    runtime.AddFrameHook(FramePhase::AfterLateUpdate, [] { LayoutRebuilder::RebuildMarked(); });
}

}  // namespace Engine
