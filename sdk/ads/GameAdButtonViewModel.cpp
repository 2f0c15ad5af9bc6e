/*
 * Resolves a promoted game's icon at construction and its link at click time, so a remote
 * configuration that arrives after the button was built is still used.
 */
#include "sdk/ads/GameAdButtonViewModel.h"

#include "platform/core/Log.h"
#include "platform/io/Application.h"
#include "sdk/ads/GameAdSettings.h"
#include "sdk/ads/GameAdsConfigCollection.h"
#include "spine/settings/SettingsModel.h"
#include "spine/settings/remote/GameAdsRemoteSettings.h"

namespace Tundralis::UI {

// Settings, asset and row may each be null; the icon then stays empty.
GameAdButtonViewModel::GameAdButtonViewModel(GameAdType type, const SettingsModel* settingsModel)
    : _type(type), _settingsModel(settingsModel) {
    const GameAdSettings* local = settingsModel != nullptr ? settingsModel->Local().GameAds<GameAdSettings>() : nullptr;
    if (const GameAdSetting* row = local != nullptr ? local->Get(type) : nullptr) _icon = row->Icon();
}

void GameAdButtonViewModel::OnButtonClicked() {
    // HasRemote is asked before Remote, so a click before the remote settings exist ends in the
    // warning below.
    const GameAdsRemoteSettings* remote = _settingsModel != nullptr && _settingsModel->HasRemote()
                                              ? _settingsModel->Remote().GameAdsRemoteSettings()
                                              : nullptr;
    const GameAdConfig* config =
        remote != nullptr ? remote->GameAdConfigs().As<GameAdsConfigCollection>().Get(_type) : nullptr;
    if (config == nullptr || config->Url().empty()) {
        Engine::Log::Warning(std::string(NoLinkMessage) + std::string(GameAdTypeName(_type)));
        return;
    }
    Engine::Application::OpenURL(config->Url());
}

}  // namespace Tundralis::UI
