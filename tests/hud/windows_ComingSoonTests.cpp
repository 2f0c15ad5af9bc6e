/*
 * Checks the coming-soon view model without any window: whether the promoted game shows, and what
 * the support button does. Visibility needs both the remote switch and a remote settings object,
 * so each is taken away in turn. The switch lives in a global configuration that the fixture saves
 * and puts back.
 */
#include <gtest/gtest.h>

#include "framework/PellumoConfig.h"
#include "hud/windows/ComingSoonGoWindowViewModel.h"
#include "sdk/ICommunityPageOpener.h"
#include "spine/settings/remote/GameAdsRemoteSettings.h"
#include "tests/support/TestHost.h"

namespace HudTests {
namespace ComingSoonTestsLocal {

using Tundralis::UI::ComingSoonGoWindowViewModel;

class CommunityPage : public Tundralis::ICommunityPageOpener {
public:
    void ShowDiscordPage() override { ++opened; }
    int opened = 0;
};

class ComingSoonTest : public ::testing::Test {
protected:
    // The remote configuration is shared by the whole process; without this, the switch set by a
    // test would carry over into later ones.
    ~ComingSoonTest() override { Brask::PellumoConfig::remoteConfig() = saved; }

    Tests::TestHost host;
    // A copy by value, taken before the test body can change the switch.
    Brask::RemoteGameConfig saved = Brask::PellumoConfig::remoteConfig();
    Tundralis::GameAdsRemoteSettings gameAds;
    CommunityPage page;
};

TEST_F(ComingSoonTest, ThePromotedGameShowsOnlyWhileTheRemoteSwitchIsOn) {
    Brask::PellumoConfig::remoteConfig().gameAdsInComingSoonEnabled = 0;
    EXPECT_FALSE(ComingSoonGoWindowViewModel(&page, &gameAds).IsGameAdsVisible());
    Brask::PellumoConfig::remoteConfig().gameAdsInComingSoonEnabled = 1;
    EXPECT_TRUE(ComingSoonGoWindowViewModel(&page, &gameAds).IsGameAdsVisible());
    EXPECT_FALSE(ComingSoonGoWindowViewModel(&page, nullptr).IsGameAdsVisible()) << "no remote settings: off";
}

TEST_F(ComingSoonTest, TheSupportButtonOpensTheCommunityPageOrLogsWhyItCannot) {
    ComingSoonGoWindowViewModel(&page, &gameAds).HandleSupportButtonClick();
    EXPECT_EQ(page.opened, 1);
    // Without an opener the click must leave a warning in the log.
    ComingSoonGoWindowViewModel(nullptr, &gameAds).HandleSupportButtonClick();
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Warning, "community page cannot be opened"));
}

}  // namespace ComingSoonTestsLocal
}  // namespace HudTests
