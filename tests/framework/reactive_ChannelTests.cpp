/*
 * Checks how channels deliver a raise to their listeners, and that a channel loaded as an asset
 * joins parties that know only its address. Listeners are added with AddListener, which returns an
 * id for RemoveListener, and InvokeEvent runs them in the order they were added. The predicate
 * variant also hands back an answer. The last test goes through the asset catalogue, so it
 * registers the framework types and writes the content files before loading.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/channels/BoolPredicate.h"
#include "framework/channels/EventChannelSO.h"
#include "framework/channels/VoidEventChannelSO.h"
#include "framework/RegisterFrameworkTypes.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/TypeRegistry.h"
#include "tests/support/TestHost.h"

namespace ChannelTestsLocal {

using Tundralis::BoolPredicate;
using Tundralis::EventChannelSO;
using Tundralis::VoidEventChannelSO;

TEST(ReactiveChannels, RaisingWithoutListenersDoesNothing) {
    VoidEventChannelSO channel;
    EXPECT_NO_THROW(channel.InvokeEvent());
    EventChannelSO<int> payload;
    EXPECT_NO_THROW(payload.InvokeEvent(3));
}

TEST(ReactiveChannels, ListenerRemovedDuringARaiseStillRunsInIt) {
    VoidEventChannelSO channel;
    std::vector<std::string> calls;
    Engine::SubscriptionId second = 0;
    channel.AddListener([&] {
        calls.push_back("first");
        // The id is captured by reference because it is assigned only after this listener is
        // added. The second raise passes the same id again, so removing an id that is already gone
        // has to be accepted quietly.
        channel.RemoveListener(second);
    });
    second = channel.AddListener([&] { calls.push_back("second"); });
    channel.InvokeEvent();
    channel.InvokeEvent();
    // First raise: both run, since the removal takes effect for later raises. Second raise: just
    // the first.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first"}));
}

TEST(ReactiveChannels, PayloadReachesListenersInOrderAndTwiceAddedRunsTwice) {
    EventChannelSO<std::string> channel;
    std::vector<std::string> seen;
    auto listener = [&](const std::string& data) { seen.push_back(data); };
    channel.AddListener(listener);
    const auto again = channel.AddListener(listener);
    channel.InvokeEvent("a");
    channel.RemoveListener(again);
    channel.InvokeEvent("b");
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "a", "b"}));
}

TEST(ReactiveChannels, BoolPredicateAnswersWithTheLastFunction) {
    BoolPredicate predicate;
    EXPECT_FALSE(predicate.InvokeEvent());
    int calls = 0;
    predicate.AddListener([&] {
        ++calls;
        return true;
    });
    const auto second = predicate.AddListener([&] {
        ++calls;
        return false;
    });
    EXPECT_FALSE(predicate.InvokeEvent());
    // Both functions run, although only the last one's answer is returned.
    EXPECT_EQ(calls, 2);
    predicate.RemoveListener(second);
    EXPECT_TRUE(predicate.InvokeEvent());
}

// Two sides that share only the asset meet through it.
TEST(ReactiveChannels, ChannelAssetIsSharedByEveryoneWhoLoadsIt) {
    Tests::TestHost host;
    Brask::RegisterFrameworkTypes(Engine::TypeRegistry::Global());
    host.WriteContent("catalogue.json", R"({"entries": [{"address": "Channels/WindowClosed",
        "type": "Tundralis.VoidEventChannelSO", "file": "settings/WindowClosed.json"}]})");
    host.WriteContent("settings/WindowClosed.json", R"({"$type": "Tundralis.VoidEventChannelSO", "fields": {}})");
    Engine::AssetCatalogue catalogue(host.GetRuntime());

    Engine::AssetHandle listenerSide = catalogue.LoadAsset<VoidEventChannelSO>("Channels/WindowClosed");
    Engine::AssetHandle raiserSide = catalogue.LoadAsset<VoidEventChannelSO>("Channels/WindowClosed");
    ASSERT_TRUE(listenerSide.IsValid());
    ASSERT_TRUE(raiserSide.IsValid());
    int heard = 0;
    listenerSide.ResultAs<VoidEventChannelSO>()->AddListener([&] { ++heard; });
    raiserSide.ResultAs<VoidEventChannelSO>()->InvokeEvent();
    // The count reaches 1 only if both handles resolve to the same channel object.
    EXPECT_EQ(heard, 1);
}

}  // namespace ChannelTestsLocal
