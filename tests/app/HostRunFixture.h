#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/Host.h"
#include "app/HostOptions.h"
#include "tests/app/ContentMirror.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestHost.h"

namespace HostTests {

// A content folder of its own, a data folder inside it, and a run of the
// host that answers its exit code, what it printed and its error text.
class HostRunFixture : public ::testing::Test {
protected:
    struct Outcome {
        int code = -1;
        std::string printed;
        std::string errors;
    };

    void Write(const std::string& relative, const std::string& text) {
        const std::filesystem::path file = folder.Path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // game.json naming one persistent scene with these objects.
    void WriteGame(const std::string& objects) {
        Write("game.json", R"({"persistentScene": "Main"})");
        Write("scenes/Main.json", R"({"objects": [)" + objects + "]}");
    }
    std::string DataDir() const { return (folder.Path() / "data").string(); }
    Tundralis::Host::HostOptions Options() const {
        Tundralis::Host::HostOptions options;
        options.contentDir = folder.Path().string();
        options.dataDir = DataDir();
        options.frames = 10;
        options.logLevel = Engine::LogLevel::None;
        return options;
    }
    // A scripted run on a test content folder, mirrored once under this test's
    // folder as `name`: `seconds` long, on a fixed device clock, errors logged.
    Tundralis::Host::HostOptions MirroredOptions(const std::filesystem::path& content, const std::string& name,
                                                 const std::filesystem::path& input, double seconds) const {
        const std::filesystem::path mirror = folder.Path() / name;
        if (!std::filesystem::exists(mirror)) HostTests::MirrorContent(content, Tests::ShippedContentDir(), mirror);
        auto options = Options();
        options.contentDir = mirror.string();
        options.inputFile = input.string();
        options.frames.reset();
        options.seconds = seconds;
        options.clock = 1'800'000'000;
        options.logLevel = Engine::LogLevel::Error;
        return options;
    }
    Outcome Run(const Tundralis::Host::HostOptions& options) const {
        Outcome outcome;
        std::ostringstream errors;
        testing::internal::CaptureStdout();
        outcome.code = Tundralis::Host::RunHost(options, errors);
        outcome.printed = testing::internal::GetCapturedStdout();
        outcome.errors = errors.str();
        return outcome;
    }

    Tests::TempFolder folder;
};

}  // namespace HostTests
