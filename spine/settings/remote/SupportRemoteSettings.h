#pragma once

#include <string>
#include <vector>

namespace Tundralis {

// The community button and the rate-us prompt, taken from the remote
// configuration once, when the section is built.
class SupportRemoteSettings {
public:
    SupportRemoteSettings();

    bool DiscordButtonState() const { return _discordButtonState; }
    const std::string& DiscordChannel() const { return _discordChannel; }
    // The absolute task numbers after which the rate-us prompt may show.
    const std::vector<int>& TasksToShowRateUs() const { return _tasksToShowRateUs; }

private:
    bool _discordButtonState = false;
    std::string _discordChannel;
    std::vector<int> _tasksToShowRateUs;
};

}  // namespace Tundralis
