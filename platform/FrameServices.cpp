#include "platform/FrameServices.h"

#include "platform/animation/AnimationWorld.h"
#include "platform/async/FrameScheduler.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/input/Touches.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/Tweens.h"

namespace Engine {

void InstallFrameServices(Runtime& runtime) {
    InstallTouchInput(runtime);    // BeforeUpdate: this frame's touches
    PhysicsWorld::For(runtime);    // BeforeUpdate: trigger contacts
    FrameScheduler::For(runtime);  // adds its own AfterUpdate hook
    AnimationWorld::For(runtime);  // AfterUpdate: animators and graphs, after routines
    Tweens::Reset();
    runtime.AddFrameHook(FramePhase::AfterUpdate,
                         [] { Tweens::Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
}

}  // namespace Engine
