#pragma once

namespace Engine {

class Runtime;

// Plugs the engine areas the frame drives besides components into a runtime:
// touch input and the physics step (before Update), the routine and task scheduler, then the
// tweens (both after Update). The
// host and the test host call it once per runtime.
void InstallFrameServices(Runtime& runtime);

}  // namespace Engine
