#pragma once

#include <string>

#include "sdk/ads/GameAdType.h"
#include "sdk/ads/IGameAdButtonViewModel.h"

namespace Tundralis {
class SettingsModel;
}

namespace Tundralis::UI {

// The icon comes from the local settings' row of the game (read once); a tap
// opens the game's store page from the remote cross-promotion configuration,
// read at the tap. Without the row, the configuration or a link, the tap
// logs a warning and opens nothing.
class GameAdButtonViewModel final : public IGameAdButtonViewModel {
public:
    static constexpr const char* NoLinkMessage = "[GameAd] no store link for the promoted game ";

    GameAdButtonViewModel(GameAdType type, const SettingsModel* settingsModel);

    GameAdType Type() const { return _type; }
    const std::string& Icon() const override { return _icon; }
    void OnButtonClicked() override;

private:
    GameAdType _type;
    const SettingsModel* _settingsModel;
    std::string _icon;
};

}  // namespace Tundralis::UI
