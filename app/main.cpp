#include <iostream>
#include <string>
#include <vector>

#include "app/Host.h"
#include "app/HostOptions.h"

int main(int argc, char** argv) {
    using namespace Tundralis::Host;
    std::vector<std::string> arguments(argv + 1, argv + argc);
    HostOptions options;
    std::string error;
    if (!ParseHostOptions(arguments, options, error)) {
        std::cerr << "tundralis: " << error << "\n" << HostUsage();
        return kExitBadContentOrOptions;
    }
    if (options.help) {
        std::cout << HostUsage();
        return kExitOk;
    }
    return RunHost(options, std::cerr);
}
