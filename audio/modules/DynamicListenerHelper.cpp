/*
 * Registers the marker with the listener module on start and withdraws it on destruction, doing
 * nothing when the audio core or the module is absent.
 */
#include "audio/modules/DynamicListenerHelper.h"

#include "audio/core/AudioCore.h"
#include "audio/modules/IDynamicListener.h"

namespace KorvaneAudio {

void DynamicListenerHelper::Start() {
    if (IAudioCore* core = AudioCore::GetCore())
        if (IDynamicListener* listener = core->Listener()) listener->SetMainFollowTarget(this);
}

// A newer marker that has taken over stays registered.
void DynamicListenerHelper::OnDestroy() {
    if (IAudioCore* core = AudioCore::GetCore())
        if (IDynamicListener* listener = core->Listener(); listener != nullptr && listener->IsCurrentMainFollowTarget(this))
            listener->SetMainFollowTarget(nullptr);
}

}  // namespace KorvaneAudio
