#pragma once

#include <memory>
#include <vector>

#include "framework/JsonConverter.h"

namespace Brask {

// When the writer adds "$type" and whether the reader honours it.
enum class TypeNameHandling : int {
    None = 0,
    Auto = 4,  // only where a value's class differs from its declared type
};

enum class TypeNameAssemblyFormatHandling : int {
    Simple = 0,  // "Full.Name, Assembly": no version, culture or key
    Full = 1,    // the registered name as it stands
};

enum class NullValueHandling : int { Include = 0, Ignore = 1 };

enum class Formatting : int { None = 0, Indented = 1 };

// Settings of the general JSON reader and writer (JsonSerializer).
struct JsonSerializerSettings {
    ::Brask::TypeNameHandling TypeNameHandling = ::Brask::TypeNameHandling::None;
    ::Brask::TypeNameAssemblyFormatHandling TypeNameAssemblyFormatHandling = ::Brask::TypeNameAssemblyFormatHandling::Simple;
    ::Brask::NullValueHandling NullValueHandling = ::Brask::NullValueHandling::Include;
    ::Brask::Formatting Formatting = ::Brask::Formatting::None;
    // Tried in order; the first converter for a value's exact type wins.
    std::vector<std::shared_ptr<const JsonConverter>> Converters;
};

}  // namespace Brask
