/*
 * Shows a still while the engine's video player prepares a clip, then swaps to the moving picture.
 * Init loads the clip and asks for preparation; the player's event comes back through
 * HandlePrepared, which hides the still and starts playback. Resuming after an application pause
 * takes the same path again. Awake must have subscribed before that event fires, or the still
 * would stay up.
 */
#include "hud/windows/UIVideoPlayer.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/core/FieldReader.h"
#include "platform/core/Invariant.h"
#include "platform/services/DeviceInfo.h"

namespace Tundralis::UI {

void UIVideoPlayer::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_rawImage", _rawImage);
    fields.Reference("_uiVideoPlayer", _uiVideoPlayer);
    fields.Reference("_placeholderImage", _placeholderImage);
}

void UIVideoPlayer::Awake() {
    Engine::VideoPlayer* player = _uiVideoPlayer.Get();
    if (player == nullptr) return;
    player->SetPlayOnAwake(false);
    // The handler captures this, so the subscription is kept in a member and dropped in OnDestroy.
    _prepared = Engine::Subscription(player->prepareCompleted, [this](Engine::VideoPlayer* source) { HandlePrepared(source); });
}

void UIVideoPlayer::Init(const std::string& videoClip, const std::string& placeholderSprite, bool disableUiVideo) {
    Engine::VideoPlayer* player = _uiVideoPlayer.Get();
    if (player != nullptr) {
        player->Stop();
        // An empty clip is how the video is turned off: the check at the end of Init then skips
        // Prepare, and the still stays.
        player->SetClip(disableUiVideo ? std::string() : videoClip);
        player->SetAudioOutputMode(Engine::VideoAudioOutputMode::None);
        if (Engine::RawImage* image = _rawImage.Get()) image->SetTexture(player->GetTargetTexture());
    }
    if (Engine::Image* placeholder = _placeholderImage.Get()) placeholder->SetSprite(placeholderSprite);
    ShowPlaceholder(!placeholderSprite.empty());
    if (player != nullptr && !player->GetClip().empty()) player->Prepare();
}

void UIVideoPlayer::HandlePrepared(Engine::VideoPlayer* player) {
    if (player != _uiVideoPlayer.Get() || player == nullptr) return;
    ShowPlaceholder(false);
    player->Play();
}

void UIVideoPlayer::OnApplicationPause(bool paused) {
    Engine::VideoPlayer* player = _uiVideoPlayer.Get();
    if (player == nullptr) return;
    if (paused) {
        // Remembers whether the clip was running, so a resume does not start one that was not.
        _wasPlayingBeforePause = player->IsPlaying();
        if (_wasPlayingBeforePause) player->Pause();
        return;
    }
    if (!_wasPlayingBeforePause || player->GetClip().empty()) return;
    _wasPlayingBeforePause = false;
    // Restarts from the beginning once prepared again, behind the still.
    if (Engine::Image* placeholder = _placeholderImage.Get()) ShowPlaceholder(!placeholder->GetSprite().empty());
    player->Stop();
    player->Prepare();
}

void UIVideoPlayer::OnDestroy() {
    // Goes first, so no prepared event can start playback during the teardown below.
    _prepared.Reset();
    Engine::VideoPlayer* player = _uiVideoPlayer.Get();
    if (player != nullptr) {
        player->Stop();
        player->SetClip({});
    }
    // The image lets go of the texture before the player releases it.
    if (Engine::RawImage* image = _rawImage.Get()) image->SetTexture({});
    if (player != nullptr && !player->GetTargetTexture().empty()) player->ReleaseTargetTexture();
}

void UIVideoPlayer::ShowPlaceholder(bool show) {
    if (Engine::Image* placeholder = _placeholderImage.Get()) placeholder->SetEnabled(show);
}

bool UIVideoPlayer::ShouldDisableUiVideo() {
    static constexpr std::array<std::string_view, 5> Models{"cph1989", "cph2021", "cph1969", "cph1911", "cph2001"};
    const std::string model = Engine::Invariant::ToLower(Engine::Invariant::Trim(Engine::DeviceInfo::DeviceModel()));
    // A substring match, so extra words in the model name do no harm: " Phone CPH2021 " becomes
    // "phone cph2021" and matches.
    return std::any_of(Models.begin(), Models.end(),
                       [&model](std::string_view name) { return model.find(name) != std::string::npos; });
}

}  // namespace Tundralis::UI
