/*
 * Tests the texts exchanged in an online match: how arriving ones are sorted into kinds and how
 * outgoing ones are spelled. msg::read turns a text, or a tree already parsed from it, into one
 * alternative of msg::Content, with msg::Ignored for what fits no kind. MoveRequest and
 * PhotonMatchDetails write JSON with a fixed order of keys, and PhotonMatchDetails::parse reads a
 * record back, in other layouts too. Expected records are compared character by character, so a
 * changed key, order or spacing shows up here.
 */
#include "online/transport/messages/match_messages.hpp"
#include "online/transport/messages/move_request.hpp"
#include "online/transport/messages/phrase_search.hpp"
#include "online/transport/photon_match_details.hpp"
#include "support/test_client.hpp"

namespace {

// The position of Kind among the alternatives of msg::Content, so that the tables can name a type
// and compare it with index().
template <class Kind>
const std::size_t kind = msg::Content(Kind{}).index();

// Builds a move from player 7 with the given die, pawn and last position. An "NA" entry comes
// first, and the positions mix plain numbers with a quoted one, so both spellings are read. The
// three values go in with one arg call, so a % inside one of them would not be taken for a
// placeholder.
QString moveText(const char* dice, const char* pawnId,
                 const char* lastPosition = R"(,"fourthPawnPosition":57)") {
    return QString(
               R"({"gameResultObject":[{"playerId":"NA"},{"playerId":"7","firstPawnPosition":0,)"
               R"("secondPawnPosition":"1","thirdPawnPosition":2%3}],"dice":"%1","from":"7","pawnId":"%2"})")
        .arg(dice, pawnId, lastPosition);
}

TEST(MatchMessages, AreRecognisedInOrderAndNeverByWhatPlayersWrite) {
    // What a player writes stands in message, so the version notice there is chat, while the same
    // words in msg mean that the client is too old. A gift text with other words before it is chat
    // as well. The status firstUser wins over a msg of "Waiting for opponent", and that msg counts
    // as waiting only with a firstOpponentId beside it.
    for (const auto& [text, expected] : std::initializer_list<std::pair<QString, std::size_t>>{
             {R"({"message":"Please download the latest version","from":"7"})", kind<msg::Chat>},
             {R"({"message":"dice, user reconnected GIFT-LUDO-SOVRAN_rose_7_8","from":7})", kind<msg::Chat>},
             {R"({"message":"GIFT-LUDO-SOVRAN_rose_7_8","from":"7"})", kind<msg::Gift>},
             {R"({"msg":"Please download the latest version"})", kind<msg::ClientTooOld>},
             {R"({"matchId":"1","status":"Match Starts","playerDetails":"a message, firstUser"})",
              kind<msg::MatchStarts>},
             {R"({"status":"firstUser","matchId":"1","msg":"Waiting for opponent","firstOpponentId":"7"})",
              kind<msg::FirstUser>},
             {R"({"msg":"Waiting for opponent","firstOpponentId":"7"})", kind<msg::Waiting>},
             {R"({"msg":"Waiting for opponent"})", kind<msg::Ignored>},
             {R"({"msg":"No room with this matchId"})", kind<msg::RoomNotFound>},
             {R"({"msg":"Successfully conected"})", kind<msg::LoggedIn>},
             {R"({"msg":"You are reconnected","dice":"-1","from":7})", kind<msg::Ignored>},
             {R"({"msg":"user reconnected","gameResultObject":[],"dice":0,"pawnId":0,"from":"7"})",
              kind<msg::Reconnection>},
             {R"({"msg":"Opponent left","opponentId":"1021_3"})", kind<msg::Ignored>},
             {"Match Starts", kind<msg::Ignored>}}) {
        EXPECT_EQ(msg::read(text).content.index(), expected) << text.toStdString();
        // Parsed where it came in, a text reads as it does from its words.
        const msg::Arrival arrival(text);
        EXPECT_EQ(arrival.reading().content.index(), expected) << text.toStdString();
        // The bare words Match Starts are not a JSON object, so for them there is no tree to read
        // from.
        if (arrival.json().is_object()) {
            EXPECT_EQ(msg::read(arrival.json(), text).content.index(), expected) << text.toStdString();
        }
    }
}

// Phrases are found by their rarest byte, wherever it stands in them; what is found must be what a plain
// search finds, at either end of the text, overlapping and all.
TEST(MatchMessages, PhrasesAreFoundAsAPlainSearchFindsThem) {
    const std::string_view move =
        R"({"playerId":"7","firstPawnPosition":0,"dice":"-10","msg":"no opponent found"})";
    // An empty phrase is found at 0 by find, even in an empty text. Looking for "aab" in "aaab"
    // needs a fresh start inside a partial match, and move.substr(1) has lost its one opening
    // brace.
    for (const auto& [text, phrase] :
         std::initializer_list<std::pair<std::string_view, std::string_view>>{{"", ""},
                                                                              {"", "a"},
                                                                              {"a", ""},
                                                                              {"ab", "abc"},
                                                                              {"abc", "abc"},
                                                                              {"xabc", "abc"},
                                                                              {"abcx", "abc"},
                                                                              {"aaab", "aab"},
                                                                              {"aab", "aaab"},
                                                                              {"zb", "b z"},
                                                                              {" z", "z "},
                                                                              {"q z", "z q"},
                                                                              {"a bb c", "b c"},
                                                                              {move, "dice"},
                                                                              {move, "Waiting for opponent"},
                                                                              {move, "no opponent found"},
                                                                              {move, "found\"}"},
                                                                              {move, "firstOpponentId"},
                                                                              {move, "\"id"},
                                                                              {move.substr(1), "{"},
                                                                              {move, "}"}}) {
        EXPECT_EQ(msg::hasPhrase(text, phrase), text.find(phrase) != std::string_view::npos)
            << text << " / " << phrase;
    }
    // Every piece of the text is found in it, and no piece with a byte changed but where it is also there.
    for (std::size_t at = 0; at < move.size(); ++at)
        for (std::size_t length = 1; length <= 12 && at + length <= move.size(); ++length) {
            std::string piece(move.substr(at, length));
            EXPECT_TRUE(msg::hasPhrase(move, piece)) << piece;
            for (std::size_t changed = 0; changed < length; ++changed) {
                std::string other = piece;
                // Where the byte was a space already, other equals piece and must still be found.
                other[changed] = ' ';
                EXPECT_EQ(msg::hasPhrase(move, other), move.find(other) != std::string_view::npos) << other;
            }
        }
}

TEST(MatchMessages, AMoveOutOfRangeIsDropped) {
    using enum msg::Move::Kind;
    // Pawn 0 with a die value is a roll; pawns 1 to 4 with a die of 1 to 6 are moves, so a die of
    // 7 or 0 and pawn 5 are dropped. Negative dice are commands: -30 takes a lone id, so a list
    // like the one -50 accepts is dropped there. A last position of 58, of -1 or missing drops the
    // whole message.
    for (const auto& [text, expected] :
         std::initializer_list<std::pair<QString, std::optional<msg::Move::Kind>>>{
             {moveText("5", "0"), Roll},
             {moveText("9", "0"), Roll}, // The die clamps it.
             {moveText("6", "4"), PawnMove},
             {moveText("-2", "0"), HandOver},
             {moveText("-30", "1021"), Removal},
             {moveText("-50", "1_3#2_3"), Other},
             {moveText("7", "1"), {}},
             {moveText("0", "1"), {}},
             {moveText("3", "5"), {}},
             {moveText("3", "-1"), {}},
             {moveText("-30", "1021_3#1044_2"), {}},
             {moveText("3", "0", R"(,"fourthPawnPosition":58)"), {}},
             {moveText("-1", "0", R"(,"fourthPawnPosition":-1)"), {}},
             {moveText("3", "0", ""), {}}}) {
        // Kept in a variable because get_if returns a pointer into it.
        const msg::Content content = msg::read(text).content;
        const auto* move = std::get_if<msg::Move>(&content);
        // A dropped move is read as another kind, so the pointer is null and stands for nullopt in
        // the table.
        EXPECT_EQ(move ? std::optional(move->kind) : std::nullopt, expected) << text.toStdString();
    }
}

TEST(MatchMessages, TheMoveRecordKeepsItsSpellingAndOrder) {
    MoveRequest request{.seats = 2, .dice = "-10"};
    // The second and third lists are both filled, but with seats at 2 the third is not written.
    // The first stays empty and still appears as [].
    request.pawnLists[1] = request.pawnLists[2] = {{"57", "4"}};
    // Texts left unset are written as null and not left out.
    EXPECT_EQ(request.text(),
              R"({"dice":"-10","pawnId":null,"from":null,"matchId":null,"matchplayer":null,"life":null,)"
              R"("currentPlayer":null,"gameStatus":null,"firstUserPawnPosition":[],)"
              R"("secondUserPawnPostion":[{"pawnPosition":"57","pawnId":"4"}]})");
}

// Texts are written without a tree, and must come out as the tree of the same texts is written.
TEST(MatchMessages, AMessageWritesItsTextsAsTheirTreeIsWritten) {
    // The texts cover what JSON must escape (quote, backslash, control characters), what it may
    // leave alone (0x7f, letters beyond ASCII, a surrogate pair) and a lone surrogate, which is
    // not valid UTF-16.
    for (const QString& text :
         {QString(), QString("m-1 x"), QString(R"(a"b)"), QString(R"(a\b)"), QString("a\nb\tc\x01\x1f\x7f"),
          QString::fromUtf8("\u00e9 \u0906\u0936\u093e \U0001F3B2"), QString(QChar(0xd800)) + "x"}) {
        MoveRequest request{.seats = 1, .matchId = text};
        request.pawnLists[0] = {{text, "1"}};
        const QByteArray written = request.text();
        // The search includes the key and the comma after the value, so a stray character on
        // either side of the value would fail it.
        EXPECT_TRUE(written.contains("\"matchId\":" + writeJson(Json(text)) + ",")) << written.toStdString();
        EXPECT_TRUE(written.contains("\"pawnPosition\":" + writeJson(Json(text)) + ","))
            << written.toStdString();
        // A lone surrogate has no UTF-8 form and cannot come back as it was, so for it the written
        // bytes alone are compared.
        if (text.isValidUtf16()) {
            EXPECT_EQ(asText(member(parseJson(written).value_or(Json()), "matchId")), text);
        }
    }
}

TEST(MatchMessages, TheMatchRecordKeepsItsSpellingAndOrder) {
    PhotonMatchDetails record{.bettingPrize = 500, .id = "r1", .gameStatus = "7", .isFull = true};
    // With two seats taken, the third and fourth users and winners are written "NA", while the two
    // winner places still open are "000".
    record.SetSeats({"7", "9"});
    // Player 9 is stored before player 7, yet gameData comes out with 7 first: the order is by key
    // and not by insertion.
    record.UpdateGameData("9", "1;0;57;2;");
    record.UpdateGameData("7", "0;0;0;0;");
    const QString text = record.toText();
    EXPECT_EQ(text, R"({"bettingPrize":500,"gameType":2,"id":"r1","firstUser":"7","secondUser":"9",)"
                    R"("thirdUser":"NA","fourthUser":"NA","firstWinner":"000","secondWinner":"000",)"
                    R"("thirdWinner":"NA","fourthWinner":"NA","gameStatus":"7","isBot":false,"botCount":0,)"
                    R"("isFull":true,"isOver":false,"gameData":{"7":"0;0;0;0;","9":"1;0;57;2;"}})");
    // Has to hold before the next line reads the optional.
    ASSERT_TRUE(PhotonMatchDetails::parse(text));
    EXPECT_EQ(PhotonMatchDetails::parse(text)->toText(), text);

    // Texts that need escapes come back as they were.
    record.id = QString::fromUtf8("r\"1\\\n\u00e9");
    // Player ids are the keys of gameData, so keys need escaping as well as values.
    record.UpdateGameData(QString::fromUtf8("\u0906\""), "2;0;0;0;");
    const std::optional<PhotonMatchDetails> read = PhotonMatchDetails::parse(record.toText());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->id, record.id);
    EXPECT_EQ(read->toText(), record.toText());
}

// The record as it is written is read without a tree; any other spelling must read as JSON reads it.
TEST(MatchMessages, TheMatchRecordTellsALeaverFromAFinisher) {
    PhotonMatchDetails record;
    record.SetSeats({"1", "2", "3"});
    record.UpdateGameData("1", "57;57;57;57;");
    // Player 2 still has three pawns short of home, and no positions are stored for player 3.
    record.UpdateGameData("2", "5;0;57;0;");
    EXPECT_FALSE(record.IsRankedAsLeaver("2")) << "not placed yet";
    record.winners[0] = "1";
    // From here on 2 and 3 hold a place without four pawns at 57, which marks them as leavers; 1
    // has its place with all four home.
    record.RankLast("2");
    record.RankLast("3");
    EXPECT_FALSE(record.IsRankedAsLeaver("1")) << "placed with all pawns home";
    EXPECT_TRUE(record.IsRankedAsLeaver("2"));
    EXPECT_TRUE(record.IsRankedAsLeaver("3")) << "placed with its pawns in the yard";
    EXPECT_FALSE(record.IsRankedAsLeaver("4")) << "not seated";
}

TEST(MatchMessages, TheMatchRecordReadsAsJsonWhateverItsLayout) {
    PhotonMatchDetails record{.bettingPrize = 500, .id = "r1", .gameStatus = "7", .isFull = true};
    record.SetSeats({"7", "9"});
    record.UpdateGameData("9", "1;0;57;2;");
    const QString written = record.toText();
    // Replaces each occurrence of from, so a from text should stand in the record just once, as
    // 500 does.
    const auto changed = [&](const QString& from, const QString& to) {
        return QString(written).replace(from, to);
    };
    const QString seatNine = R"("9":"1;0;57;2;")";
    for (const auto& [text, expected] : std::initializer_list<std::pair<QString, std::optional<QString>>>{
             {changed(R"("id":"r1")", R"("id" : "r1")"), written},
             {changed(R"("id":"r1")", R"("id":"r\u0031")"), written},
             {changed(R"("id":"r1")", R"("id":"r\"1")"), changed(R"("id":"r1")", R"("id":"r\"1")")},
             {changed(R"("bettingPrize":500,"gameType":2)", R"("gameType":2,"bettingPrize":500)"), written},
             {changed("500", "5e2"), written},
             {changed("500", "-500"), changed("500", "-500")},
             {changed("500", "0500"), std::nullopt},
             {changed(seatNine, seatNine + R"(,"9":"2;2;2;2;")"), changed(seatNine, R"("9":"2;2;2;2;")")},
             {changed(seatNine, seatNine + ","), std::nullopt},
             {changed(R"("isBot":false)", R"("isBot":0)"), std::nullopt},
             {changed(R"(,"isOver":false)", ""), std::nullopt},
             {written + " ", written},
             {written + "}", std::nullopt},
         }) {
        const auto read = PhotonMatchDetails::parse(text);
        // The record is written again before comparing, so a different layout with the same
        // meaning comes back in the standard one; nullopt stands for a failed parse.
        EXPECT_EQ(read ? std::optional(read->toText()) : std::nullopt, expected) << text.toStdString();
    }
}

} // namespace
