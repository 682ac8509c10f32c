/*
 * Drives the web helpers against a scripted server and a simulated clock, and checks what they
 * return as well as which requests they send. Results that arrive by callback are awaited with
 * answerOf; resultOf adapts coroutine tasks to it by way of deliver. Several tests advance time or
 * restart the client to tell what is stored from what is fetched again, so their steps can't be
 * reordered.
 */
#include "vxplugins/core/framework_settings.hpp"
#include "vxplugins/core/vx_engine_manager.hpp"
#include "vxplugins/core/web/vx_country_util.hpp"
#include "vxplugins/core/web/vx_currency_util.hpp"
#include "vxplugins/core/web/vx_image_util.hpp"
#include "vxplugins/core/web/vx_internet_connection_util.hpp"
#include "vxplugins/core/web/vx_qr_code_manager.hpp"
#include "vxplugins/core/web/vx_server_time.hpp"
#include "vxplugins/framework.hpp"
#include "vxplugins/liveops/variables/variable_overrides.hpp"

namespace {

template <class T>
Task deliver(TaskOf<T> task, std::function<void(const T&)> done) {
    const T result = co_await task;
    done(result);
}

template <class T>
T resultOf(Framework& client, TaskOf<T> task) {
    return client.answerOf<T>(
        [&](auto done) { VXEngineManager::StartTask(deliver<T>(std::move(task), done)); });
}

TEST(NetworkUtil, ComparesETagsAndGivesNullOnFailure) {
    Framework client;
    const QString url = client.url("/file");
    client.serve("/file", "text", {{"ETag", R"(W/"ab-12")"}});
    // The tag is reduced to its letters and digits, W/"ab-12" to Wab12, and is then compared with
    // regard to case, so WAB12 counts as a change.
    EXPECT_EQ(resultOf(client, NetworkUtil::DownloadFile(url, {})).eTag, "Wab12");
    EXPECT_FALSE(resultOf(client, NetworkUtil::IsFileChangeOnServer(url, "Wab12")));
    EXPECT_TRUE(resultOf(client, NetworkUtil::IsFileChangeOnServer(url, "WAB12")));
    EXPECT_EQ(resultOf(client, VXWWWRequester::wwwRequestWithTimeout({.url = url}, 2s)), "text");
    EXPECT_TRUE(NetworkUtil::DownloadFileByWebClient(url, client.path("copy"), 5));

    client.answers["/file"] = HttpResponse{.status = 404, .body = "gone"};
    const WebAnswer answer = resultOf(client, NetworkUtil::WebRequest(url, "?a=1", HTTPMethod::GET, {}));
    // The text of an error page must not pass for content: the body is null, and only the status
    // tells what happened.
    EXPECT_TRUE(answer.body.isNull());
    EXPECT_EQ(answer.header.StatusCode, 404);
    EXPECT_EQ(client.requests["/file"].last().url, url + "?a=1");
    EXPECT_EQ(resultOf(client, VXWWWRequester::wwwRequestWithTimeout({.url = url}, 2s)), "");
    // The copy exists at this point, made by the download above, so a null result shows that file
    // addresses are refused and not that the file is absent.
    EXPECT_TRUE(
        resultOf(client, NetworkUtil::DownloadFile("file://" + client.path("copy"), {})).content.isNull());
    EXPECT_FALSE(NetworkUtil::DownloadFileByWebClient(url, client.path("copy"), 5));
    // A failed download also removes the older copy at its destination.
    EXPECT_FALSE(QFile::exists(client.path("copy")));
}

TEST(ImageCache, FollowsTheETagAndForgetsUnusedPictures) {
    Framework client;
    const QString url = client.url("/a.png");
    const auto fetchWidth = [&] {
        return client.answerOf<QImage>([&](auto done) { VXImageUtil::GetImageFromUrl(url, done); }).width();
    };
    client.serve("/a.png", pngOf(1), {{"ETag", "one"}});
    EXPECT_EQ(fetchWidth(), 1);
    EXPECT_EQ(fetchWidth(), 1);
    // The second fetch asks only for the headers, finds the tag "one" unchanged and uses the
    // stored picture.
    EXPECT_EQ(client.requests["/a.png"].last().method, "HEAD");
    client.serve("/a.png", pngOf(2), {{"ETag", "two"}});
    // After the tag changes, the caller still gets the old picture once; the new one is there for
    // the next call.
    EXPECT_EQ(fetchWidth(), 1);
    EXPECT_EQ(VXImageUtil::GetImageFromUrl(url).width(), 2);

    client.serve("/b.png", pngOf(3), {{"ETag", "three"}});
    // The picture is unused for 15 days and 20 hours in the first round and for 16 days and 1 hour
    // in the second, so the limit lies between the two.
    for (const auto& [wait, isKept] : {std::pair(15 * 24h + 20h, true), std::pair(5h, false)}) {
        client.advance(wait);
        client.restart();
        EXPECT_EQ(resultOf(client, VXImageUtil::DownloadImagesFromUrl_Coroutine(
                                       {client.url("/b.png"), client.url("/none")})),
                  1);
        EXPECT_EQ(VXImageUtil::IsImageDownloaded(url), isKept);
        EXPECT_EQ(readFile(client.path("ImageDownloadedCache.json"))->contains("a.png"), isKept);
    }
}

TEST(Country, IsLookedUpOnceADayAndSurvivesABadAnswer) {
    Framework client;
    const QString path = "/liveops/country";
    client.serve(path, "", {{"country_code", "in"}, {"country_name", "India"}});
    EXPECT_TRUE(VXCountryUtil::GetCountryCode().isNull());
    // The first call only starts the lookup; the country can be read once the answer has come in.
    VXCountryUtil::GetCountry();
    client.advance(23h);
    EXPECT_EQ(VXCountryUtil::GetCountry() + '/' + VXCountryUtil::GetCountryCode(), "INDIA/IN");
    client.advance(2h);
    // Although 25 hours have passed, nobody asked since the 23rd, and time alone sends no request.
    EXPECT_EQ(client.requests[path].size(), 1);

    client.serve(path, "");
    // An answer without the country headers keeps the old country and does not count as the day's
    // lookup, so each call asks again.
    for (const int requestCount : {2, 3}) {
        EXPECT_EQ(VXCountryUtil::GetCountry(), "INDIA");
        client.advance(1s);
        EXPECT_EQ(client.requests[path].size(), requestCount);
    }
}

TEST(ServerTime, RunsOnFromTheDateHeaderWhateverThePlayersClockSays) {
    Framework client;
    EXPECT_EQ(VXDateTimeUtility::GetCurrentUTCTime(), client.world().localTime());
    client.serve("/", "", {{"Date", "Thu, 01 Jan 1970 00:00:10 GMT"}});
    VXDateTimeUtility::Initialize();
    // The unreadable "Date" is passed over for the "date" after it, which sets 20 seconds; the
    // call below has nothing usable and changes nothing.
    VXServerTime::SetServerTimeFromServerResponse(
        {{{"Date", "nonsense"}, {"date", "Thu, 01 Jan 1970 00:00:20 GMT"}}});
    VXServerTime::SetServerTimeFromServerResponse({{{"Date", "nonsense"}}});
    client.simulation().clock().setLocalTime(client.world().localTime().addDays(3));
    client.advance(2s);
    // The two clocks are separate: one runs from the 10 seconds served at "/", giving 12, the
    // other from 20, giving 22,000 ms. Moving the local clock by three days affects neither.
    EXPECT_EQ(VXDateTimeUtility::GetCurrentUTCTime().toSecsSinceEpoch(), 12);
    EXPECT_EQ(VXServerTime::GetCurrentMilliSeconds({}), 22'000);
}

TEST(InternetMonitor, ClampsItsConfigurationAndPollsOnlyInTheForeground) {
    Framework client;
    overrideVariable(
        client.world(), "VX_INTERNET_CHECK_CONFIG_DATA",
        R"({\"updateIntervalInSec\":4,\"timeOutInSec\":9,\"updateIntervalInSecIfNotReachable\":6})");
    // The stored country has to be in place before the configuration is read, as it decides
    // shouldAvoidGoogleCheck.
    prefs().setString("vx_country_code", "CN");
    const auto config = VXInternetCheckConfig::GetConfigData();
    // The configured 4, 9 and 6 are not accepted as they stand and come back as 5, 10 and 3.
    EXPECT_THAT((std::array{config.updateIntervalInSec, config.timeOutInSec,
                            config.updateIntervalInSecIfNotReachable}),
                ElementsAre(5, 10, 3));
    EXPECT_TRUE(config.shouldAvoidGoogleCheck);

    VXInternetConnectionUtil::Initialize();
    client.advance(1s);
    EXPECT_FALSE(VXInternetConnectionUtil::IsInternetConnectionAvailable());
    client.world().setPaused(true);
    EXPECT_FALSE(VXInternetConnectionUtil::IsInternetMonitoringInProgress());
    client.serve("/", "today");
    client.world().setPaused(false);
    // One second is less than either interval, so coming back to the foreground must check at once
    // and not wait for the next poll.
    client.advance(1s);
    EXPECT_TRUE(VXInternetConnectionUtil::IsInternetConnectionAvailable());
}

TEST(Currencies, AreFetchedDailyAndKeptThroughFailures) {
    Framework client;
    const QString path = "/liveops/currencies";
    const auto refresh = [&] {
        // Initialize reports no value, so the 0 only gives answerOf something to wait for.
        client.answerOf<int>([](auto done) { VXCurrencyUtil::Initialize([=] { done(0); }); });
    };
    // INR is listed twice and the later amount wins: 100 / 80 = 1.25. XXX has the amount 0, for
    // which the price must be 0 and not the result of a division by zero.
    client.serve(path, Util::CompressToString(
                           R"([{"currencyCode":"INR","amount":1}, {"currencyCode":"INR","amount":80},
        {"currencyCode":"XXX","amount":0}])")
                           .toLatin1());
    refresh();
    client.restart();
    refresh();
    EXPECT_EQ(client.requests[path].size(), 1);
    EXPECT_EQ(VXCurrencyUtil::GetPriceInUSD(100, "XXX"), 0);

    client.advance(24h);
    const auto expectUnchanged = [&] {
        refresh();
        // A failed refresh must leave the date as changed, or the client would wait another day
        // before it tries again.
        EXPECT_TRUE(VXCurrencyUtil::IsDateChanged());
        EXPECT_EQ(VXCurrencyUtil::GetPriceInUSD(100, "INR"), 1.25);
    };
    // This unpacks and parses, but it is an object and not a list, so the old rates stay.
    client.serve(path, Util::CompressToString("{}").toLatin1());
    expectUnchanged();
    client.forEachFailure(path, expectUnchanged);
}

TEST(PromoCodes, TravelUnderTheirOwnKeyAndStayOutOfTheLog) {
    using Answer = std::optional<VXQRCodeManager::ServerResponse>;
    Framework client(Framework::debugBuild);
    const auto check = [&] {
        return client.answerOf<Answer>(
            [](auto done) { VXQRCodeManager::CheckCodeWithServer("CODE-1", done); });
    };
    const auto sentData = [&](const QString& path) {
        return parseJson(client.requests[path].last().body)->at("data").get<QString>();
    };
    const auto open = [](const QString& data) {
        return parseJson(
                   CryptoUtil::DecryptData(data, settings().promoKey, settings().promoIv, PaddingMode::PKCS7))
            .value();
    };
    EXPECT_TRUE(check().value().status.isNull());
    client.serveSealed("/liveops/qr", R"({"status":"ok"})");
    // An answer not sealed under the promo key gives no value at all, whereas the unserved request
    // above gave a value with a null status.
    EXPECT_FALSE(check());
    client.serve("/liveops/qr",
                 CryptoUtil::EncryptData(R"({"developerData":"500 coins"})", settings().promoKey,
                                         settings().promoIv, PaddingMode::PKCS7)
                     .toLatin1());
    EXPECT_EQ(check().value().developerData, "500 coins");
    EXPECT_EQ(open(sentData("/liveops/qr"))["code"], "CODE-1");
    EXPECT_FALSE(client.logFile().contains("500 coins"));

    client.serve("/liveops/qrConfirmation", "");
    EXPECT_TRUE(
        client.answerOf<bool>([](auto done) { VXQRCodeManager::SendAckToServer("CODE-1", {}, done); }));
    // The confirmation's data is itself a JSON string, so it is parsed once more before it can be
    // decrypted. The email that was not given is sent as null.
    EXPECT_EQ(open(parseJson(sentData("/liveops/qrConfirmation"))->get<QString>()).at("email"), nullptr);
}

} // namespace
