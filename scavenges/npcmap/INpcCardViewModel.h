#pragma once

#include <string>

namespace Tundralis::UI {

// An NPC card: picture, level, title, name, information and whether it is new.
class INpcCardViewModel {
public:
    virtual ~INpcCardViewModel() = default;
    virtual const std::string& Icon() const = 0;
    virtual const std::string& Level() const = 0;
    virtual const std::string& Title() const = 0;
    virtual const std::string& Name() const = 0;
    virtual const std::string& Information() const = 0;
    virtual bool IsNew() const = 0;
};

}  // namespace Tundralis::UI
