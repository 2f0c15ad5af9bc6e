#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Tests {

// A new game of the shipped content opens with E1's intro cinematic: E1
// starts this much later than it would without it (its 12 s timeline; the
// loads around it add a few frames). Host runs of a fresh data folder that
// play E1 add it to their length; the shipped inputs are timed the same way.
inline constexpr double IntroSeconds = 12.0;

// The repository's content/ folder, for tests of the shipped data. CTest
// names the source folder; run by hand, the program starts in it.
inline std::filesystem::path ShippedContentDir() {
    const char* root = std::getenv("TUNDRALIS_SOURCE_DIR");
    return (root != nullptr ? std::filesystem::path(root) : std::filesystem::current_path()) / "content";
}

// The text of a shipped content file (`relative` to content/); empty, with a
// failed expectation left to the caller, when it cannot be read.
inline std::string ShippedText(const std::string& relative) {
    std::ifstream in(ShippedContentDir() / relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// ShippedText for a test that needs the file: a failed expectation names the
// file when it cannot be read.
inline std::string RequiredShippedText(const std::string& relative) {
    std::string text = ShippedText(relative);
    EXPECT_FALSE(text.empty()) << "cannot read " << relative;
    return text;
}

// The physics layers the shipped game.json names (the host's table), for tests
// that build shipped objects without the host: a template naming a layer the
// table lacks does not build.
inline std::vector<std::pair<std::string, int>> ShippedLayers() {
    std::vector<std::pair<std::string, int>> layers;
    const nlohmann::json game = nlohmann::json::parse(ShippedText("game.json"), nullptr, false);
    if (!game.is_object() || !game.contains("layers") || !game["layers"].is_object()) return layers;
    for (const auto& entry : game["layers"].items())
        if (entry.value().is_number_integer()) layers.emplace_back(entry.key(), entry.value().get<int>());
    return layers;
}

// The shipped catalogue's entry of `address`; null when there is none.
inline nlohmann::json ShippedCatalogueEntry(std::string_view address) {
    std::ifstream file(ShippedContentDir() / "catalogue.json");
    const nlohmann::json catalogue = nlohmann::json::parse(file, nullptr, false);
    if (!catalogue.is_object() || !catalogue.contains("entries")) return nullptr;
    for (const nlohmann::json& entry : catalogue["entries"])
        if (entry.value("address", "") == address) return entry;
    return nullptr;
}

}  // namespace Tests
