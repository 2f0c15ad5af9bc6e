#pragma once

namespace Engine {

class Runtime;

// Plugs the UI's per-frame work into a runtime: pointer events from the
// touches of the frame (BeforeUpdate; install after InstallFrameServices, whose
// touch input must advance first), and the rebuild of marked layouts
// (AfterLateUpdate).
// Starts with no pointers and no marked layouts.
void InstallUiEvents(Runtime& runtime);

}  // namespace Engine
