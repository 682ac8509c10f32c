#include "engine/event.hpp"

#include <gmock/gmock.h>

#include <memory>

using testing::ElementsAre;

// Features above the match act on its notices in place of calls, so their effects keep their order only if
// listeners run at once, in the order in which they subscribed.
TEST(Events, CallListenersAtOnceInTheOrderTheySubscribed) {
    QObject first, second, third;
    Event<int> event;
    std::vector<std::pair<int, int>> heard;
    event.subscribe(&second, [&](int value) { heard.emplace_back(2, value); });
    event.subscribe(&first, [&](int value) { heard.emplace_back(1, value); });
    event.subscribe(&third, [&](int value) { heard.emplace_back(3, value); });

    event(7);
    EXPECT_THAT(heard, ElementsAre(std::pair{2, 7}, std::pair{1, 7}, std::pair{3, 7}));
    heard.clear();
    event.unsubscribe(&first);
    event(8);
    EXPECT_THAT(heard, ElementsAre(std::pair{2, 8}, std::pair{3, 8}));
}

TEST(Events, SkipAGoneOwnerAndWhatSubscribesDuringARaise) {
    QObject kept;
    auto gone = std::make_unique<QObject>();
    Event<> event;
    std::vector<int> heard;
    event.subscribe(gone.get(), [&] { heard.push_back(1); });
    event.subscribe(&kept, [&] {
        heard.push_back(2);
        event.subscribe(&kept, [&] { heard.push_back(3); });
    });
    gone.reset();

    event();
    EXPECT_THAT(heard, ElementsAre(2));
    event.unsubscribe(&kept);
    EXPECT_FALSE(event.hasListeners());
}
