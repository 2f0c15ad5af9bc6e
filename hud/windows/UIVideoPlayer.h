#pragma once

#include <string>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/VideoPlayer.h"

namespace Tundralis::UI {

// A short silent clip inside a window: the player's texture on a raw image,
// with the clip's first frame as a still on top until the clip is ready.
class UIVideoPlayer : public Engine::Component {
public:
    ENGINE_CLASS(UIVideoPlayer, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    // Either may be empty. With disableUiVideo (the fallback for devices that
    // cannot show UI video) only the still shows and the clip never plays.
    void Init(const std::string& videoClip, const std::string& placeholderSprite, bool disableUiVideo);

    // The device models whose UI video is known to break.
    static bool ShouldDisableUiVideo();

    Engine::VideoPlayer* Player() const { return _uiVideoPlayer.Get(); }
    Engine::Image* Placeholder() const { return _placeholderImage.Get(); }

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void HandlePrepared(Engine::VideoPlayer* player);
    void ShowPlaceholder(bool show);

    Engine::Ref<Engine::RawImage> _rawImage;
    Engine::Ref<Engine::VideoPlayer> _uiVideoPlayer;
    Engine::Ref<Engine::Image> _placeholderImage;
    bool _wasPlayingBeforePause = false;
    Engine::Subscription _prepared;
};

}  // namespace Tundralis::UI
