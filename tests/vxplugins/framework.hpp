/*
 * Gives plugin tests a client with the framework running and a scripted host in the server's
 * place. The launch callback installs the desktop platform and then initialises the plugins; the
 * host logs requests by path and replies from `answers`, which a test may change at any time.
 * Since the network is simulated, a test has to advance the client's clock before it looks at
 * results. The free functions below prepare resources and pictures for such tests.
 */
#pragma once

#include "platform/desktop/desktop_device.hpp"
#include "platform/desktop_platform.hpp"
#include "platform/system/app_folders.hpp"
#include "platform/system/image_codec.hpp"
#include "support/test_client.hpp"
#include "vxplugins/core/util/crypto_util.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"
#include "vxplugins/core/vx_plugins_manager.hpp"

using namespace VXPlugins;
using namespace VXPlugins::Utilities;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// A client whose framework has started, and a scripted peer in the server's place.
class Framework : public TestClient {
public:
    using Configure = std::function<void(WorldOptions&)>;

    /// `prepare` runs before each start of the framework.
    explicit Framework(Configure configure = {}, std::function<void(World&)> prepare = {})
        : TestClient(ClientOptions{.configure = std::move(configure), .launch = [prepare](World& world) {
                                       // Captured by copy, because the callback is kept for later
                                       // launches, when the constructor's parameter no longer
                                       // exists.
                                       if (prepare)
                                           prepare(world);
                                       installDesktopPlatform(world);
                                       VXPluginsManager::Initialize();
                                   }}) {
        simulation().internet().addHost(Simulation::serverHost,
                                        {.answer = [this](const HttpRequest& request) {
                                            // The query is left out, so "/a?x=1" is logged and
                                            // answered as "/a".
                                            const QString path = QUrl(request.url).path();
                                            requests[path].append(request);
                                            // A path without an entry gets status 404. An entry
                                            // that holds no response means silence, which is a
                                            // different failure.
                                            return answers.value(path, HttpResponse{.status = 404});
                                        }});
        // Requests from the start-up get a second of simulated time and are then forgotten, so a
        // test finds only its own.
        advance(1s);
        requests.clear();
    }

    static void debugBuild(WorldOptions& options) { options.isDebugBuild = true; }
    static QString url(const QString& path) { return "http://" + Simulation::serverHost + path; }

    void serve(const QString& path, const QByteArray& body, const HttpHeaders& headers = {}) {
        // Stays in force for later requests until the path is set again.
        answers[path] = HttpResponse{200, headers, body};
    }
    void serveSealed(const QString& path, const QString& json) {
        // Sealed text is Base64, so the conversion to Latin-1 loses nothing.
        serve(path, CryptoUtil::EncryptData(json).toLatin1());
    }

    /// Makes the peer fail in each of the ways that a server can, and runs `check` against each.
    void forEachFailure(const QString& path, const std::function<void()>& check) {
        // The cut keeps 64 Base64 characters, which are 48 bytes or three whole AES blocks. It
        // therefore still decodes, and the fault shows only in the padding after decryption.
        const std::pair<const char*, std::optional<HttpResponse>> failures[] = {
            {"an error status", HttpResponse{.status = 500}},
            {"silence", std::nullopt},
            {"an empty body", HttpResponse{.status = 200}},
            {"a web page", HttpResponse{.status = 200, .body = "<html>Sign in to this network</html>"}},
            {"a cut envelope",
             HttpResponse{.status = 200,
                          .body = CryptoUtil::EncryptData(QString(99, 'x')).toLatin1().left(64)}},
            {"a sealed text",
             HttpResponse{.status = 200, .body = CryptoUtil::EncryptData("no JSON").toLatin1()}},
        };
        for (const auto& [name, answer] : failures) {
            SCOPED_TRACE(name);
            // Once the loop is over, the path keeps the last of these answers.
            answers[path] = answer;
            check();
        }
    }

    /// Starts an operation with a callback, and gives what that got. It must be called exactly once.
    template <class T>
    T answerOf(const std::function<void(std::function<void(const T&)>)>& start) {
        std::vector<T> results;
        start([&](const T& result) { results.push_back(result); });
        // Long enough for an operation to end by its own timeout if the peer stays silent; the
        // callback has to come within this time.
        advance(100s);
        EXPECT_EQ(results.size(), 1U);
        // `at` throws if no result came, which ends the test here instead of reading from an empty
        // list.
        return results.at(0);
    }

    /// Makes an item from QML text, above the scenes.
    QQuickItem* instantiate(const QByteArray& qml) {
        // One file serves all calls, so each call overwrites the source of the one before.
        const QString file = dataFolder() + "/Sample.qml";
        writeFileAtomically(file, "import QtQuick\nimport Ludo.Engine\nimport Ludo.Plugins\n" + qml);
        return world().scenes().instantiate(QUrl::fromLocalFile(file), world().scenes().overlay());
    }

    QString path(const QString& name) { return dataFolder() + "/kestrixgames/" + name; }
    QString logFile() {
        // `QDir` sorts by name by default, so `last()` is the last log by name, not by time. With
        // no log the result is a null string.
        const QFileInfoList files = QDir(path("LogFiles")).entryInfoList(QDir::Files);
        return files.isEmpty() ? QString() : QString(*readFile(files.last().filePath()));
    }

    /// By path. No answer leaves the client waiting.
    QHash<QString, std::optional<HttpResponse>> answers;
    QHash<QString, QList<HttpRequest>> requests;
};

/// Gives the `World` a copy of the shipped resources with these files added or replaced.
inline void useResources(World& world, const std::map<QString, QByteArray>& files) {
    const QString folder = world.options().dataFolder + "/resources";
    // The shipped files are copied first, as they would otherwise overwrite the test's
    // replacements.
    Util::CopyDirectory(assetPath("resources"), folder, true);
    for (const auto& [name, content] : files)
        writeFileAtomically(folder + '/' + name, content);
    // Switched over only when the folder is complete; from here on resources are looked up in the
    // copy.
    appFolders().resources = folder;
}

// One row of red pixels, whose width lets a test tell one picture from another.
inline QByteArray pngOf(int width) {
    QImage image(width, 1, QImage::Format_RGB32);
    image.fill(Qt::red);
    return encodeImage(image, "PNG");
}
