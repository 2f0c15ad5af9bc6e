#pragma once

namespace Tundralis {

// The publishing SDK model's community page (PellumoModel.ShowDiscordPage).
class ICommunityPageOpener {
public:
    virtual ~ICommunityPageOpener() = default;
    virtual void ShowDiscordPage() = 0;
};

}  // namespace Tundralis
