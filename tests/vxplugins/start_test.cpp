/*
 * Covers the start of the framework, what it keeps or clears between runs, and the services around
 * it: logs, device id, analytics, toasts and overlays, permissions and notifications. Where a test
 * needs a special set-up, it passes Framework one callback for the options and one for resources
 * or preferences. It then moves the clock by hand and looks at files, recorded events or items on
 * screen. restart() begins a new run over the same data, so what is found afterwards had to be
 * stored.
 */
#include "engine/scene/scenes.hpp"
#include "platform/desktop/desktop_analytics.hpp"
#include "platform/desktop/desktop_native_library.hpp"
#include "platform/desktop/desktop_notifications.hpp"
#include "platform/plugin/plugin_messages.hpp"
#include "platform/plugin/share_plugin.hpp"
#include "platform/system/clipboard.hpp"
#include "platform/system/url_opener.hpp"
#include "vxplugins/core/analytics/vx_firebase_manager.hpp"
#include "vxplugins/core/framework_settings.hpp"
#include "vxplugins/core/native/android_native_manager.hpp"
#include "vxplugins/core/native/android_permission_util.hpp"
#include "vxplugins/core/native/android_util.hpp"
#include "vxplugins/core/native/device_info_manager.hpp"
#include "vxplugins/core/native/device_information.hpp"
#include "vxplugins/core/native/vx_location_manager.hpp"
#include "vxplugins/core/native/vx_progress_bar.hpp"
#include "vxplugins/core/native/vx_push_notification.hpp"
#include "vxplugins/core/project_manager.hpp"
#include "vxplugins/core/storage/vx_player_pref.hpp"
#include "vxplugins/core/util/json_helper.hpp"
#include "vxplugins/core/web/www_info.hpp"
#include "vxplugins/framework.hpp"

namespace {

using PushNotification::VXPushNotification;

TEST(FrameworkStart, ResetsItsDownloadsOnlyForAnotherBuild) {
    QString version = "1.0";
    // The callback holds the variable by reference and is used again on a restart, so changing the
    // variable later starts the next run as another build.
    Framework client([&](WorldOptions& options) { options.appVersion = version; });
    EXPECT_EQ(VXPluginsManager::Initialize(), PluginsManager::instance());
    EXPECT_EQ(PluginsManager::gameId(), "ludo-android");
    Util::WriteFile(client.path("CDN_Files/a.txt"), "a");
    VXPlayerPref::SetFloat("local_game_variable_version", 4);

    client.restart();
    EXPECT_TRUE(QFile::exists(client.path("CDN_Files/a.txt")));
    // The older number counts as another build too: what matters is that it differs, not that it
    // is higher.
    version = "0.9";
    client.restart();
    EXPECT_FALSE(QFile::exists(client.path("CDN_Files")));
    // The fallback of -1 tells a value that was reset to 0 from one that was removed.
    EXPECT_EQ(VXPlayerPref::GetFloat("local_game_variable_version", -1), 0);
}

TEST(FrameworkStart, FinishesWithoutGameInfoOrKeys) {
    Framework client({}, [](World& world) {
        // One file is broken JSON and the other is empty. The start has to get through both: the
        // game id stays empty and encryption gives null, but the analytics event is still written.
        useResources(world,
                     {{configFolder + "vx_game_info.json", "{broken"}, {configFolder + "vx_keys.json", ""}});
    });
    client.advance(5s);
    EXPECT_EQ(PluginsManager::gameId(), "");
    EXPECT_TRUE(CryptoUtil::EncryptData("text").isNull());
    EXPECT_EQ(EventFile::read(DesktopNativeLibrary::eventsPath(client.world()), "Player_Data").size(), 1U);
}

TEST(FrameworkStart, StopsOnAnUnknownPlatform) {
    Framework client([](WorldOptions& options) { options.platform = RuntimePlatform::Other; });
    // The text is matched letter by letter, so its spelling here has to follow the message in the
    // code.
    EXPECT_THAT(client.takeErrors(), ElementsAre("Please assign Plateform in VXPluginManager Script"));
}

TEST(FrameworkStart, OnlyADebugBuildHeedsTheOverrideFile) {
    for (const bool isDebug : {false, true}) {
        Framework client([=](WorldOptions& options) { options.isDebugBuild = isDebug; });
        // The file is written after the first start, so it takes a restart for its contents to
        // have an effect.
        DesktopUtil().writeFileInExternalStorage("VXPluginsConfig.txt",
                                                 R"({"debugFlags": ["vxpluginsdatabackup"],
            "stagingCountryUrl": "http://staging.test/", "stagingCurrencyUrl": ""})");
        client.restart();
        EXPECT_FALSE(VXPluginsLogs::DebugLogEnabled());
        EXPECT_EQ(ProjectManager::current().countryUrl == "http://staging.test/", isDebug);
        // An empty address in the override file does not replace the normal one.
        EXPECT_EQ(ProjectManager::current().currencyUrl, client.url("/liveops/currencies"));
        EXPECT_EQ(
            QFile::exists(client.dataFolder() + "/shared/VXPluginsBackupData/framework/VXPlayerPref.bin"),
            isDebug);
    }
}

TEST(FrameworkHost, StopsTheTracingLoadsBundlesAndReleasesDownloads) {
    // The callback switches tracing on, so the check below shows that the start itself switched it
    // off and that it was not merely off by default.
    Framework client({}, [](World&) { AndroidNativeManager::tracesCalls() = true; });
    EXPECT_FALSE(AndroidNativeManager::tracesCalls());

    const QString bundle = client.path("bundle");
    Util::WriteFile(bundle + "/hero.png", pngOf(3));
    Util::WriteFile(bundle + "/story.txt", "Once");
    // A bundle is a plain folder here, and an asset is found by its name without the extension.
    // The requested type must fit the content: asking for the story as an image gives a null one.
    EXPECT_EQ(VXPluginsManager::LoadAssetBundle<QImage>(bundle, "hero").width(), 3);
    EXPECT_EQ(VXPluginsManager::LoadAssetBundle<QString>(bundle, "story"), "Once");
    EXPECT_TRUE(VXPluginsManager::LoadAssetBundle<QImage>(bundle, "story").isNull());
    // A name that leads out of the bundle folder finds nothing.
    EXPECT_TRUE(VXPluginsManager::LoadAssetBundle<QByteArray>(bundle, "../VXPlayerPref").isNull());

    int answers = 0;
    for (const bool isReleased : {true, false}) {
        // A request in this list is dropped by DestroyWWWObjects, and its callback does not run:
        // the count is 0 after the first round and 1 after the second, where nothing was released.
        WWWInfo::wwwToDestroyList().push_back(
            {client.network().send({.url = client.url("/file")}, [&](const HttpResponse&) { ++answers; })});
        if (isReleased)
            PluginsManager::DestroyWWWObjects();
        client.advance(1s);
        EXPECT_EQ(answers, isReleased ? 0 : 1);
    }
}

TEST(FrameworkHost, ALabelCanShowTheAdPluginsVersion) {
    Framework client([](WorldOptions& options) { options.appVersion = "7.1"; });
    client.instantiate("Text { id: label; GetPluginVersionScript { pluginVersionText: label } }");
    client.advance(1s);
    EXPECT_THAT(client.shownTexts(), ElementsAre("7.1"));
}

TEST(FrameworkLog, WritesOneFileARunAndOnlyInADebugBuild) {
    Framework client(Framework::debugBuild);
    VXPluginsLogs::Log("ordinary");
    VXPluginsLogs::LogImportant("important");
    PluginMessages::send(receiver::pushRegistration, "the-token");
    client.advance(1s);
    EXPECT_THAT(QDir(client.path("LogFiles")).entryList(QDir::Files), ElementsAre("Log_Monday_10_0_0.txt"));
    // The two lines follow each other directly, so the LogImportant call between them left nothing
    // in this file.
    EXPECT_TRUE(client.logFile().contains("VX_Logger: ordinary\nVX_Logger: Registration Succeed"));
    EXPECT_FALSE(client.logFile().contains("the-token"));
    EXPECT_EQ(VXPlayerPref::GetInt("log_file_count"), 1);

    VXPluginsLogs::SaveServerResponse("Answer", "first");
    client.advance(1s);
    VXPluginsLogs::SaveServerResponse("Answer", "second");
    // One file is left after two saves under the same name: the later one takes the place of the
    // earlier.
    EXPECT_THAT(QDir(client.path("Debug_Data")).entryList(QDir::Files), ElementsAre("Answer_3_10_0_3.txt"));

    Framework release;
    VXPluginsLogs::Log("ordinary");
    // A release build reports success although it writes nothing, so callers must not take the
    // result as proof that a file exists.
    EXPECT_TRUE(VXPluginsLogs::SaveServerResponse("Answer", "text"));
    EXPECT_THAT(QDir(release.path("")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), IsEmpty());
}

TEST(DeviceInfo, TheIdLastsIsCutAndIsNotThePassword) {
    Framework client;
    const QString id = DeviceInfoManager::GetDeviceUniqueIdentifier();
    // The id handed out must not be a piece of the world's own device id, so it is not enough to
    // shorten that one.
    EXPECT_FALSE(client.world().deviceId().contains(id));
    client.restart();
    EXPECT_EQ(DeviceInfoManager::GetDeviceUniqueIdentifier(), id);

    struct LongId : DeviceInfoAndroid {
        QString GetDeviceUniqueIdentifier() override { return QString(length, 'x'); }
        int length = 60;
    } provider;
    DeviceInfoManager::Initialize(provider);
    EXPECT_EQ(DeviceInfoManager::GetDeviceUniqueIdentifier().size(), 60);
    // The limit is uneven: 60 characters pass whole, while 61 are cut to 59 and not to 60.
    provider.length = 61;
    EXPECT_EQ(DeviceInfoManager::GetDeviceUniqueIdentifier().size(), 59);
    // The manager keeps using the provider it was given, as the changed length above shows. That
    // provider is a local which dies before the client, so the world's own one has to be put back.
    DeviceInfoManager::Initialize(client.world().local<DeviceInfoAndroid>());
}

TEST(Analytics, ReportTheCountryAndStayWithinTheirCap) {
    Framework client({}, [](World&) {
        prefs().setString("vx_country_name", "INDIA");
        prefs().setString("vx_country_code", "IN");
    });
    // With the time scale at 0 the game's time stands still. The event has to go out nevertheless.
    client.world().loop().setTimeScale(0);
    client.advance(5s);
    const auto sent = EventFile::read(DesktopNativeLibrary::eventsPath(client.world()), "Player_Data");
    // The fields are separated by semicolons: the first is empty, the country's name and code
    // follow, and the remaining 23 are empty but still present.
    EXPECT_EQ(sent.at(0).parameters["Subevent"].get<QString>(), ";INDIA;IN" + QString(23, ';'));

    // A hundred events of more than 10,000 characters each come to over a million, to test the cap
    // on the stored events. The number shows which ones survive.
    for (int number = 0; number < 100; ++number)
        VXFirebaseManager::LogFirebaseAnalyticEvent(
            "big", {{"number", number}, {"none", nullptr}, {"filler", std::string(10'000, 'x')}});
    const auto kept = loggedAnalyticsEvents(client.world(), "big");
    // Up to twice maxSize may be kept, and each event takes at least 10,000 characters, which
    // limits their count. The newest must be among them, so it is the old ones that go.
    EXPECT_LE(std::ssize(kept), 2 * EventFile::maxSize / 10'000);
    EXPECT_EQ(kept.back().parameters["number"], 99);
    EXPECT_FALSE(kept.back().parameters.contains("none"));
}

TEST(Desktop, ToastsDialogsOverlaysAndSharingShowInTheWindow) {
    Framework client;
    AndroidUtil::ShowToast("first");
    AndroidUtil::ShowToast("second");
    EXPECT_THAT(client.shownTexts(), ElementsAre("second"));
    client.advance(2100ms);
    EXPECT_FALSE(client.shows("Toast"));

    // The tap has to happen inside the callback, because answerOf returns only once the dialog has
    // answered. An empty third label leaves that button out.
    EXPECT_EQ(client.answerOf<DialogButton>([&](auto done) {
        AndroidUtil::ShowNativeDialog("Sure?", "Yes", "No", "", done);
        EXPECT_FALSE(client.canTap("neutral"));
        client.tap("SystemDialog/negative");
    }),
              DialogButton::NEGATIVE);
    EXPECT_FALSE(client.shows("SystemDialog"));

    VXProgressBar_Circle::ShowProgressBar(ProgressBarPosition::LEFT_TOP, 0, {}, 5, 30);
    // The margin of 30 applies from both the left and the top edge.
    EXPECT_EQ(client.item("ProgressOverlay")->position(), QPointF(30, 30));
    VXProgressBar_Circle::HideProgressBar();
    EXPECT_FALSE(client.shows("ProgressOverlay"));

    // On the desktop, sharing puts the text on the clipboard and a toast appears.
    AndroidNativeManager::CallStatic(&SharePlugin::OnSocialShareText, "Join me", "Ludo", ",");
    EXPECT_EQ(clipboard().text(), "Join me");
    EXPECT_TRUE(client.shows("Toast"));
}

TEST(Desktop, AToastGoesBelowItsHomeWhereOnlyThatIsClear) {
    Framework client;
    AndroidUtil::ShowToast("notice");
    const QQuickItem* toast = client.item("Toast");
    ASSERT_TRUE(toast);
    // The place is measured before the cover exists, and in scene coordinates, so that it can be
    // compared with items that have other parents.
    const QRectF home = toast->mapRectToScene(toast->boundingRect());
    // A control covers the screen from the top to halfway down the toast's home: only the banner's strip is
    // clear.
    showQml(client, QString("Button { objectName: 'cover'; y: 12; width: 540; height: %1 }")
                        .arg(home.center().y() - 12)
                        .toUtf8());
    // The toast needs a moment to move out of the way, so both rectangles are read only after
    // this.
    client.advance(200ms);
    const QQuickItem* cover = client.item("cover");
    const QRectF covered = cover->mapRectToScene(cover->boundingRect());
    const QRectF notice = toast->mapRectToScene(toast->boundingRect());
    EXPECT_FALSE(covered.intersects(notice)) << notice.top() << " under " << covered.bottom();
    EXPECT_LE(notice.bottom(), Scenes::designSize.height());
}

TEST(Desktop, ProgressOverlaysShowThePicturesOfTheirFirstShowing) {
    Framework client;
    const auto countOf = [&](const char* pictures) {
        return itemProperty(client.item("ProgressOverlay"), pictures).toStringList().size();
    };
    // The second showing asks for 2 frames and still has 6: the pictures of the first showing stay
    // until the next run. That is why the rotor counts below start with a restart.
    for (const int frameCount : {6, 2}) {
        VXProgressBar::ShowFrameProgressBar(ProgressBarPosition::CENTER, frameCount, 1, 0);
        EXPECT_EQ(countOf("frames"), 6);
    }
    VXProgressBar::HideProgressBar();
    for (const int rotorCount : {0, 2}) {
        client.restart();
        VXProgressBar_Circle::ShowProgressBar(ProgressBarPosition::CENTER, rotorCount, {}, 5, 0);
        EXPECT_EQ(countOf("frames"), 1);
        // A rotor count of 0 still gives one rotor.
        EXPECT_EQ(countOf("rotors"), std::max(rotorCount, 1));
    }
    // The first picture is valid and becomes the one rotor. The second cannot be read as a
    // picture, so the overlay shows without a frame.
    VXProgressBar_Circle::setImagesAndLayout(pngOf(1), "no picture");
    VXProgressBar_Circle::ShowProgressBar();
    EXPECT_EQ(countOf("frames"), 0);
    EXPECT_EQ(countOf("rotors"), 1);
}

TEST(Desktop, OpensOnlyWebStoreAndMailAddresses) {
    TestClient client;
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "--help", "/bin/sh", "",
                                "https://a.example/", "market://details?id=a", "mailto:a@a.example"})
        urlOpener().open(address);
    // The opened addresses keep their order. Paths, options, script and file addresses and the
    // empty text leave no entry.
    EXPECT_THAT(urlOpener().opened(),
                ElementsAre("https://a.example/", "market://details?id=a", "mailto:a@a.example"));
}

TEST(Permissions, AreAskedOnceAndRemembered) {
    Framework client;
    const auto ask = [&](const QStringList& names, const QString& button) {
        return client.answerOf<bool>([&](auto done) {
            // The callback is set before asking, since the answer may come at once. An empty
            // button name means that no dialog is expected: the answer has to arrive without a
            // tap.
            AndroidPermissionUtil::onAllRequiredPermissionGrantedCallback() = done;
            AndroidPermissionUtil::AskOnlyOptionalPermissions(names);
            if (!button.isEmpty())
                client.tap(button);
        });
    };
    EXPECT_TRUE(ask({}, {}));
    EXPECT_TRUE(ask({AndroidPermissionUtil::PERMISSION_CAMERA}, "positive"));
    client.restart();
    EXPECT_TRUE(AndroidPermissionUtil::IsPermissionGranted(AndroidPermissionUtil::PERMISSION_CAMERA));
    EXPECT_TRUE(ask({AndroidPermissionUtil::PERMISSION_CAMERA}, {}));

    EXPECT_FALSE(client.answerOf<bool>([&](auto done) {
        // Either of the two flags would make the answer true, so false means that location is
        // neither on nor granted, even after the positive button.
        Location::VXLocationManager::AskForLocationPermissionAndService(
            {}, [=](bool isOn, bool isGranted) { done(isOn || isGranted); });
        client.tap("positive");
    }));
    // The helper object is gone once the question has been answered.
    EXPECT_EQ(client.world().find<AndroidPermissionUtil>(), nullptr);
}

TEST(Permissions, ARecordHasItsOwnKeysInJson) {
    // The text "true" is accepted as a boolean. isExitClicked is read from JSON but does not
    // appear in the output below.
    const PermissionData record(
        Json::parse(R"({"permission":"p", "canShowRationalDialog":"true", "isExitClicked":true})"));
    EXPECT_TRUE(record.isExitClicked);
    // Keys that differ only in their first letter are separate entries here, so both spellings of
    // canShowRationalDialog are written. The permission is read in lower case and written as
    // "Permission".
    EXPECT_EQ(JsonHelper::SerializeObject(record),
              R"({"hasAskedAlready":false,"isRequired":false,"canShowRationalDialog":true,"Permission":"p",)"
              R"("IsRationalAsked":false,"CanShowRationalDialog":true})");
}

TEST(Notifications, AreKeptByIdAcrossRunsAndShownWhenDue) {
    Framework client;
    const auto schedule = [](int id, const QString& title, std::chrono::milliseconds delay) {
        VXPushNotification::ScheduleLocalNotification({.pnid = id, .pushData = "payload", .title = title},
                                                      delay.count());
    };
    // The same id replaces the earlier entry, so the one-minute notice must not appear; the next
    // one is due after an hour.
    schedule(1, "replaced", 1min);
    schedule(1, "Come back", 1h);
    schedule(2, "cancelled", 2min);
    VXPushNotification::CancelLocalNotification(2);
    EXPECT_EQ(pendingNotifications()["1"]["notification"]["channelName"], "VantoraGames");
    client.restart();
    // 59 minutes cover the replaced and the cancelled notice and end just before the hour is up.
    EXPECT_FALSE(client.advanceUntil([&] { return client.shows("Notification"); }, 59min));

    // The notice falls due while the world is paused and has to appear after it resumes.
    client.world().setPaused(true);
    client.advance(2h);
    client.world().setPaused(false);
    client.advance(1s);
    EXPECT_THAT(client.shownTexts(), ElementsAre("Come back"));
    EXPECT_TRUE(pendingNotifications().empty());
    QStringList opened;
    VXPushNotification::onNotificationOpened().subscribe(
        &client.world(),
        [&](const VXPushNotification::Opened& all) { opened.append(all.value().at(0).pushData); });
    client.tap("Notification");
    client.advance(1s);
    EXPECT_THAT(opened, ElementsAre("payload"));
    // The payload has gone to the subscriber, so nothing is left to be fetched here.
    EXPECT_FALSE(VXPushNotification::GetDeveloperDataOfNotifications());
}

} // namespace
