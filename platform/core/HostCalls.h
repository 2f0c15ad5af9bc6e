#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class FieldReader;

// Named operations a library offers the host's scripted input (its "call"
// entries), for driving models whose windows are not built yet. A library
// registers them from its Register<Folder>Types. An operation reads its
// arguments through the reader (a wrong type throws ContentError) and throws
// std::exception when it cannot run; the host ends the run on either.
class HostCalls {
public:
    using Operation = std::function<void(const FieldReader& args)>;

    // A second registration under a name replaces the first.
    static void Register(std::string name, Operation operation);
    static const Operation* Find(std::string_view name);
    static std::vector<std::string> Names();
};

}  // namespace Engine
