#pragma once

#include <string>
#include <utility>

namespace Tundralis::Gameplay {

// A title and a text shown over the vehicle ("ON A MISSION!" while the chunk's
// goals block the ride, "Leave Area" when an item is found only elsewhere).
class ExpeditionNotificationWindowViewModel {
public:
    ExpeditionNotificationWindowViewModel(std::string title, std::string description)
        : Title(std::move(title)), Description(std::move(description)) {}

    std::string Title;
    std::string Description;
};

}  // namespace Tundralis::Gameplay
