#pragma once

#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Template.h"

namespace Engine {

// An object template loaded through the catalogue; instantiate its
// GetTemplate(). It lives as long as the handles that loaded it.
class TemplateAsset : public Object {
public:
    explicit TemplateAsset(std::unique_ptr<Template> loaded) : _template(std::move(loaded)) {}

    const std::string& GetName() const override { return _template->GetName(); }
    const Template& GetTemplate() const { return *_template; }

private:
    std::unique_ptr<Template> _template;
};

}  // namespace Engine
