/*
 * Tests chat and gifts, first as the text lines that carry them and then inside simulated online
 * matches. A match test builds a CheckedTable from a seat count and a number of human clients,
 * taps and types as a player would, and moves simulated time on before it reads what another
 * client shows. Wallets are read from the client's preferences or as the gain since the start of
 * the match.
 */
#include "app/boards/online/checked_table.hpp"
#include "online/lobby/chat/chating_handller.hpp"

namespace {

void collectBubbles(QQuickItem* item, QList<QQuickItem*>& bubbles) {
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == "ChatBubble")
            bubbles.append(child);
        collectBubbles(child, bubbles);
    }
}

} // namespace

TEST(ChatWire, MalformedLinesAreDroppedAndMarkersCannotBeTyped) {
    // In turn: no marker at all, a marker with nothing after it, a letter behind the number, and
    // two markers in one line.
    for (const char* line :
         {"hi", "hiCHAT-LUDO-SOVRAN_", "hiCHAT-LUDO-SOVRAN_1x", "CHAT-LUDO-SOVRAN_1CHAT-LUDO-SOVRAN_2"})
        EXPECT_FALSE(ChatLine::parse(line)) << line;
    for (const char* gift :
         {"GIFT-LUDO-SOVRAN_rose_1", "GIFT-LUDO-SOVRAN_rose_1_x", "xGIFT-LUDO-SOVRAN_rose_1_2"})
        EXPECT_FALSE(GiftLine::parse(gift)) << gift;
    EXPECT_EQ((GiftLine{"rose", 7, -101}.write()), "GIFT-LUDO-SOVRAN_rose_7_-101");
    // Taking the gift marker out of the middle joins "CHAT-LUDO-" and "SOVRAN_" into a new chat
    // marker, so one pass over the text would not be enough.
    EXPECT_EQ(withoutMarkers("aCHAT-LUDO-GIFT-LUDO-SOVRAN_SOVRAN_bPLAYER-REQUEST-LUDO-SOVRAN_"), "ab");
}

TEST(Chat, APrivateLineReachesItsReceiverAloneAndABadWordIsMasked) {
    CheckedTable table(3, 3);
    table[0].tap("btnChat");
    table[0].tap("Player1");
    table[0].type("inputField", "<b>dice</b>");
    table[0].tap("btnSend");
    table.advance(1s);
    EXPECT_EQ(table[1].text("MessageText"), "<b>dice</b>");
    EXPECT_FALSE(table[2].shows("MessageText"));
    table[1].tap("btnChat");
    EXPECT_FALSE(table[1].shows("ChatBubble"));
    // A private line is filed under the other party and not under the tab that opens first.
    table[1].tap("Player1");
    EXPECT_TRUE(table[1].shows("ChatBubble"));

    table.advance(1s);
    table[0].tap("All");
    // Takes the word from the app's own list. The whole line is replaced, "you " included.
    table[0].type("inputField", "you " + table.on(0, [] { return appState().badWordsData.first(); }));
    table[0].tap("btnSend");
    // This is about 4.5 s after the first line, when a bubble still timed from that line would be
    // gone.
    table.advance(2500ms);
    EXPECT_EQ(table[1].text("MessageText"), "***") << "the second line has restarted the bubble";
    EXPECT_EQ(table[2].text("MessageText"), "***");
}

TEST(Chat, ABubbleFitsItsTextAsWrappedInEitherScriptWhateverItsLength) {
    CheckedTable table(2, 2);
    GameClient& own = table[0];
    own.tap("btnChat");
    const QStringList lines{"ok", "See you at the start", "अच्छी चाल थी दोस्त, फिर मिलेंगे",
                            "That was a long game and I thought the yellow pawns had it, but the six "
                            "came just in time for my last pawn"};
    for (const QString& line : lines) {
        own.type("inputField", line);
        own.tap("btnSend");
        own.advance(1s);
    }
    QList<QQuickItem*> bubbles;
    collectBubbles(own.item("chatingBox"), bubbles);
    // Must be fatal, because the loop below indexes the bubbles by line.
    ASSERT_EQ(bubbles.size(), lines.size());
    const auto part = [](QQuickItem* bubble, const char* name) { return findItem(bubble, name)->size(); };
    const QSizeF shortest = part(bubbles[0], "bubblePlate");
    for (int index = 0; index < std::ssize(lines); ++index) {
        SCOPED_TRACE(lines[index].toStdString());
        const QSizeF plate = part(bubbles[index], "bubblePlate");
        const QQuickItem* words = findItem(bubbles[index], "bubbleText");
        // The plate hugs its text as wrapped: a margin each side and no more.
        EXPECT_NEAR(plate.width(), words->property("contentWidth").toReal() + 28, 0.5);
        // The plate is never lower than 40: words 20 high would need only 34 and still get 40.
        EXPECT_NEAR(plate.height(), std::max(40.0, words->height() + 14), 0.5);
        EXPECT_LE(plate.width(), bubbles[index]->width() - 48);
        // One line is one line's height, however many characters it holds; only wrapping adds height.
        EXPECT_EQ(plate.height() > shortest.height(), index == 3);
        if (index > 0) {
            EXPECT_GT(plate.width(), shortest.width());
        }
    }
}

TEST(Gifts, OneCostsLessThanTheWalletAndFliesOnlyFromItsRealSender) {
    CheckedTable table(2, 2);
    const auto sendRoseWith = [&](int coins) {
        table[0].world().preferences().setInt(pref::TotalCoin, coins);
        table[0].tapWhenReady("btnGift");
        table[0].tap("rose");
        table.advance(1500ms);
        return table[0].world().preferences().getInt(pref::TotalCoin);
    };
    table.on(0, [] { World::current().pressKey(Qt::Key_F1); });
    table.advance(1s);
    EXPECT_EQ(itemProperty(table[0].item("Gift_Screen"), "coins").toInt(), 1000 - OnlineTable::fee);
    table[0].back();
    // The price is 10 and the wallet must hold more than that, so 10 coins buy nothing while 11
    // leave 1.
    EXPECT_EQ(sendRoseWith(10), 10);
    // The line names client 1 first but is handed over as coming from client 0, so it is not
    // shown.
    table.on(1, [&] {
        ChatingHandller::instane()->showGift(GiftLine{"rose", table.idOf(1), table.idOf(0)}.write(),
                                             table.idOf(0));
    });
    EXPECT_FALSE(table[1].shows("Gift"));

    EXPECT_EQ(sendRoseWith(11), 1);
    EXPECT_TRUE(table[1].shows("Gift"));
    table.advance(4s);
    EXPECT_FALSE(table[1].shows("Gift"));
    EXPECT_EQ(table.gain(1), -OnlineTable::fee);
}
