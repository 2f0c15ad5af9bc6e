/*
 * Answers the check from registered type data alone, without needing an object.
 */
#include "framework/RequireInterfaceAttribute.h"

#include "framework/TypeExtensions.h"

bool RequireInterfaceAttribute::IsSatisfiedBy(std::type_index type) const {
    return Brask::TypeExtensions::InheritsOrImplements(type, InterfaceType);
}
