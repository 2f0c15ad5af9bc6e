/*
 * Registers the radio's settings, spot and window classes with the type registry under fixed
 * names.
 */
#include "crafting/radio/RegisterRadioTypes.h"

#include "crafting/radio/RadioGoWindow.h"
#include "crafting/radio/RadioSettings.h"
#include "crafting/radio/RadioSpot.h"
#include "crafting/radio/RadioWindow.h"
#include "platform/core/TypeRegistry.h"

namespace Tundralis {

void RegisterRadioTypes(Engine::TypeRegistry& types) {
    // The names are plain strings, so renaming a C++ class does not change its registered name.
    types.Register<RadioSettings>("Tundralis.RadioSettings");
    types.Register<RadioSpot>("Tundralis.RadioSpot");
    types.Register<RadioGoWindow>("Tundralis.RadioGoWindow");
    types.Register<RadioWindow>("Tundralis.RadioWindow");
}

}  // namespace Tundralis
