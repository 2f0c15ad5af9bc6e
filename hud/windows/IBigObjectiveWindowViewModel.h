/*
 * Declares read-only getters for the header's texts, icon, icon scale and offset. They carry no
 * change notification, so a window has to read them again to see new values.
 */
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "framework/IDisposable.h"

namespace Tundralis::UI {

// The header of a big objective's window.
class IBigObjectiveWindowViewModel : public Brask::IDisposable {
public:
    ~IBigObjectiveWindowViewModel() override = default;
    virtual const std::string& TaskDescription() const = 0;
    virtual const std::string& TaskIcon() const = 0;
    virtual const std::string& TaskTitle() const = 0;
    virtual glm::vec3 Offset() const = 0;
    virtual float TaskIconScale() const = 0;
};

}  // namespace Tundralis::UI
