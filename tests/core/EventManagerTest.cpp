/*
 * Checks whom the shared event bus calls, how often, and what happens when subscribers leave
 * during a delivery.
 */
#include <gtest/gtest.h>

#include "core/BusListener.h"
#include "core/EventManager.h"

namespace quillaby {
namespace {

TEST(EventManager, DeliversOnceToEachSubscriberOfTheKey) {
    RunState run;
    auto& bus = EventManager::Instance();
    BusListener listener("A");
    BusListener other("B");
    // The constructor has already registered this listener; the repeated registration must not
    // double the delivery.
    bus.Register("A", listener);
    bus.Publish("A", nullptr);
    EXPECT_EQ(listener.heard, 1);
    EXPECT_EQ(other.heard, 0);

    bus.PublishOnce("A", nullptr);
    bus.PublishOnce("A", nullptr);
    EXPECT_EQ(listener.heard, 2);
}

TEST(EventManager, SkipsWhoeverLeavesOrIsDestroyedDuringADelivery) {
    RunState run;
    auto& bus = EventManager::Instance();
    BusListener first("A");
    BusListener leaver("A");
    auto destroyed = std::make_unique<BusListener>("A");
    destroyed->then = [] { ADD_FAILURE() << "called after its destruction"; };
    BusListener last("A");
    // Runs before the others, as it registered first, and removes two of them in mid-delivery; the
    // last must still be reached.
    first.then = [&] {
        bus.Unregister("A", leaver);
        destroyed.reset();
    };
    bus.Publish("A", nullptr);
    EXPECT_EQ(leaver.heard, 0);
    EXPECT_EQ(last.heard, 1);
}

}  // namespace
}  // namespace quillaby
