/*
 * Reads a button's two images and four sprite names from its fields, and later puts the sprites of
 * one state on both images.
 */
#include "hud/buttons/ButtonStateLook.h"

#include "platform/core/FieldReader.h"
#include "platform/ui/Image.h"

namespace Tundralis::UI {

// Only stores the values; the images keep their present sprites until Apply is called.
void ButtonStateLook::Read(Engine::FieldReader& fields) {
    fields.Reference("_background", background);
    fields.Reference("_icon", icon);
    backgroundActive = fields.String("_backgroundActive");
    backgroundInactive = fields.String("_backgroundInactive");
    iconActive = fields.String("_iconActive");
    iconInactive = fields.String("_iconInactive");
}

void ButtonStateLook::Apply(bool active) const {
    if (Engine::Image* image = background.Get()) image->SetSprite(active ? backgroundActive : backgroundInactive);
    if (Engine::Image* image = icon.Get()) image->SetSprite(active ? iconActive : iconInactive);
}

}  // namespace Tundralis::UI
