/*
 * Fetches one answer from the variables' service and keeps it for lookups by name. Initialize
 * builds the query from the stored version and cohort and starts requestVariables, which waits for
 * the body, checks it and passes it to installAnswer. That falls back on a local copy when the
 * answer is unusable, publishes the result in VariablesState, then starts the file downloads and
 * the news update before the callback runs. VariablesState belongs to the current World, so two
 * worlds in one process do not share variables.
 */
#include "vxplugins/liveops/variables/game_variable_api.hpp"

#include "engine/files.hpp"
#include "vxplugins/core/native/device_info_manager.hpp"
#include "vxplugins/core/storage/vx_player_pref.hpp"
#include "vxplugins/core/util/crypto_util.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_engine_manager.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"
#include "vxplugins/core/web/network_util.hpp"
#include "vxplugins/liveops/variables/game_balancing_plugin.hpp"
#include "vxplugins/liveops/variables/variable_overrides.hpp"

namespace VXPlugins::GameVariables {

using namespace Utilities;
using GameBalancing::GameBalancingPlugin;

namespace {

using API = GameVariableAPI;

constexpr auto variablesKey = "gameVariables";

struct VariablesState {
    // Empty until installAnswer has run. After that it stays set, with an empty schema if no
    // source could be read.
    std::optional<JsonSchema> jsonSchema;
    // Each is read at most once a run.
    std::optional<Json> localJsonData;
    std::optional<Json> defaultLocalJsonData;
};

VariablesState& variablesState() {
    return World::current().local<VariablesState>();
}

QString fileLocalUpdatedData() {
    return Util::CombinePersistancePath("GameVariable_JSON.bin");
}

// A stored value below zero counts as 0, so the -1 that JsonSchema uses for no cohort goes out in
// the query as 0.
int storedCohort() {
    return std::max(VXPlayerPref::GetInt(API::KEY_LOCAL_COHORT_ID), 0);
}

// Gives a null Json on platforms other than these three, and when the shipped text does not open.
// A failed read is not remembered, so the next call tries again.
Json defaultCopy() {
    auto& copy = variablesState().defaultLocalJsonData;
    const Plateform platform = DeviceInfoManager::GetPlatform();
    if (!copy &&
        (platform == Plateform::Android || platform == Plateform::IOS || platform == Plateform::Amazon)) {
        const QString path =
            "VantoraGamesData/game_variable_api_files/game_variable_" + nameOf(platform).toLower();
        copy = API::openEnvelope(Util::ReadFileFromResourceFolder(path), "GVDefaultData");
    }
    return copy.value_or(Json());
}

// Once read, the copy stays cached even if saveLocalCopy rewrites the file later in the run. While
// nothing usable has been read, each call goes back to the disk.
const std::optional<Json>& updatedCopy() {
    auto& copy = variablesState().localJsonData;
    if (!copy)
        copy = API::openEnvelope(Util::ReadFile(fileLocalUpdatedData()), "GVLocalUpdatedData");
    if (!copy)
        setAside(fileLocalUpdatedData());
    return copy;
}

/// Null when neither copy can be used.
Json GetLocalJsonData() {
    const std::optional<Json>& updated = updatedCopy();
    return updated ? *updated : defaultCopy();
}

// Records the MD5s of the shipped files as the known ones when the build differs from the one
// stored. A device with no stored build reads as "-1" and so normally counts as new.
void storeShippedMD5sOfNewBuild() {
    if (VXPlayerPref::GetString(API::buildVersionKey, "-1") == DeviceInfoManager::GetBuildVersion())
        return;
    // Held by value, because defaultCopy() returns a temporary that would be gone before the loop.
    const Json files = member(defaultCopy(), "files");
    if (files.empty())
        VXPluginsLogs::Log("GameVariableAPI.Initialize()->>The default data lists no files");
    for (const Json& file : files)
        VXPlayerPref::SetString(CDNFileInfo::md5KeyOf(Util::GetStringFromJson(file, "name")),
                                Util::GetStringFromJson(file, "md5"));
}

// Skips the write only if the version is the stored one and a readable copy exists. With version 3
// stored and 3 received, a missing or damaged file is therefore still written again.
void saveLocalCopy(const Json& answer, float version) {
    if (version == VXPlayerPref::GetFloat(API::KEY_LOCAL_GAME_VARIABLES_VERSION) && updatedCopy())
        return;
    const QString sealed = CryptoUtil::EncryptData(writeJson(answer));
    // The version is stored only after the file has been written. The other order could make the
    // next query name a version that the disk does not hold.
    if (!sealed.isEmpty() && Util::WriteFile(fileLocalUpdatedData(), sealed, false))
        VXPlayerPref::SetFloat(API::KEY_LOCAL_GAME_VARIABLES_VERSION, version);
    else
        VXPluginsLogs::Log("Unable To save Updated Server Json");
}

// Parses an answer and stores what should outlast the run. An answer without variables keeps its
// own files and news but borrows the variables of the local copy.
std::optional<JsonSchema> takeAnswer(Json answer, bool isFromServer) {
    if (answer.is_null())
        return std::nullopt;
    const bool hasVariables = !member(answer, variablesKey).empty();
    if (!hasVariables)
        answer[variablesKey] = member(GetLocalJsonData(), variablesKey);
    auto schema = JsonSchema::ParseJSONData(answer);
    // An answer with borrowed variables is not saved, nor is one that came from the local copy in
    // the first place.
    if (schema && isFromServer && hasVariables)
        saveLocalCopy(answer, schema->gameVariableVersion);
    if (schema && schema->cohortId != storedCohort())
        VXPlayerPref::SetInt(API::KEY_LOCAL_COHORT_ID, schema->cohortId);
    return schema;
}

void installAnswer(const Json& serverAnswer, bool shouldDownloadNewsFeedImages) {
    auto schema = takeAnswer(serverAnswer, true);
    if (!schema) {
        VXPluginsLogs::Log("Unable To get data from server, Trying Local data");
        schema = takeAnswer(GetLocalJsonData(), false);
    }
    auto& current = variablesState().jsonSchema;
    // If both sources fail, a schema from an earlier call stays in use.
    if (schema) {
        current = std::move(schema);
        // Set before the downloads start, because downloadAndReport raises the same flag later. If
        // the required files are already there it becomes true here, and
        // OnAllRequiredFilesDownloadComplete is not called.
        GameBalancingPlugin::state().isAllRequiredFilesDownload =
            GameBalancingPlugin::IsAllRequiredFilesDownloadComplete();
    }
    if (current) {
        API::DownloadFiles();
        API::UpdateLocalNewsFeeds(shouldDownloadNewsFeedImages);
    } else {
        // An empty schema still counts as an answer: jsonSchema() is no longer null, and lookups
        // give null without the "not Initialized" error.
        current.emplace();
        VXPluginsLogs::LogError("Unable to load Game Variable Data");
    }
}

// The body is shared because requestVariables may give up first. This task then still has a valid
// place to write to, though nobody reads it.
Task fetchBody(QString url, QString query, std::shared_ptr<std::optional<QByteArray>> body) {
    const WebAnswer answer =
        co_await NetworkUtil::WebRequest(url, query, HTTPMethod::GET, "GameVariableAPI.GetServerData()->>");
    *body = answer.body;
}

/// Null for an answer that is refused.
Json acceptedAnswer(const QByteArray& body) {
    const Json answer = API::openEnvelope(body, "GVServerResponse").value_or(Json());
    // A missing status is accepted, and "OK" passes as well as "ok". Any other status refuses the
    // whole answer.
    if (!answer.is_null() &&
        (!answer.contains("status") || Util::GetStringFromJson(answer, "status").toLower() == "ok"))
        return answer;
    VXPluginsLogs::Log("GameVariableAPI.GetServerData()->>The answer is missing, unreadable or an error");
    return {};
}

Task requestVariables(QString url, QString query, bool shouldDownloadNewsFeedImages,
                      std::function<void()> callback) {
    constexpr std::chrono::milliseconds timeout = 10s, step = 300ms;
    const auto body = std::make_shared<std::optional<QByteArray>>();
    VXEngineManager::StartTask(fetchBody(url, query, body));
    // The budget is tested before each wait and may reach down to 0. It runs 10000, 9700 and so on
    // to 100 ms, which makes 34 waits, or 10.2 s when no answer comes.
    for (auto budget = timeout; !*body && budget >= 0ms; budget -= step)
        co_await waitRealTime(step);
    if (!*body)
        VXPluginsLogs::Log("GameVariableAPI.GetServerData()->>Time out, waited in steps of 0.3 s");
    // After a timeout this goes on with empty bytes, so the local copy is tried and the callback
    // still runs.
    installAnswer(acceptedAnswer(body->value_or(QByteArray())), shouldDownloadNewsFeedImages);
    if (callback)
        callback();
}

} // namespace

JsonSchema* GameVariableAPI::jsonSchema() {
    auto& schema = variablesState().jsonSchema;
    return schema ? &*schema : nullptr;
}

void GameVariableAPI::Initialize(const QString& gameId, const QString& url, bool shouldDownloadNewsFeedImages,
                                 std::function<void()> callback, bool isNewsFeedsEnabled) {
    // Before the first answer there are no files to wait for, so the first call passes. A call
    // made while listed files are still missing gets its callback at once and sends no request.
    if (!GameBalancingPlugin::IsAllFilesDownloaded()) {
        VXPluginsLogs::Log(
            "GameVariableAPI.Initialize()->>Initialization/File Downloading already in progress");
    } else if (!VXEngineManager::engineManager()) {
        VXPluginsLogs::Log("Exception in Initilization of Game variable API:The framework has not started");
    } else {
        storeShippedMD5sOfNewBuild();
        // Returning here keeps the callback below from running too; the task now owns it and calls
        // it once.
        return VXEngineManager::StartTask(requestVariables(
            url, queryFor(gameId, isNewsFeedsEnabled), shouldDownloadNewsFeedImages, std::move(callback)));
    }
    if (callback)
        callback();
}

QString GameVariableAPI::queryFor(const QString& gameId, bool isNewsFeedsEnabled) {
    const std::pair<const char*, QString> fields[] = {
        {"?gameId=", gameId},
        {"&uniqueId=", DeviceInfoManager::GetDeviceUniqueIdentifier()},
        {"&gameVariableVersion=", *convertToText(VXPlayerPref::GetFloat(KEY_LOCAL_GAME_VARIABLES_VERSION))},
        {"&cohortId=", QString::number(storedCohort())},
        {"&buildVersion=", DeviceInfoManager::GetBuildVersion()},
        {"&isNewsFeedRequired=", isNewsFeedsEnabled ? "true" : "false"},
        {"&language=", DeviceInfoManager::GetLanguage()},
    };
    QString query;
    // Only the values are encoded, since the names carry the ? and & separators. A language of "a
    // b" would be sent as a%20b.
    for (const auto& [name, value] : fields)
        query += name + QUrl::toPercentEncoding(value);
    return query;
}

// Decrypts and parses a text. An array, an empty object and broken JSON all give nothing, so
// callers need not tell these cases apart.
std::optional<Json> GameVariableAPI::openEnvelope(const QString& text, const QString& dumpName) {
    const QString plain = CryptoUtil::DecryptData(text);
    if (!plain.isNull())
        VXPluginsLogs::SaveServerResponse(dumpName, plain);
    auto json = parseJson(plain);
    if (!json || !json->is_object() || json->empty())
        json.reset();
    return json;
}

QString GameVariableAPI::GetVariableValue(const QString& name) {
    // Overrides are looked at first and work even before there is an answer. The test is
    // contains(), so a null override is returned as it is instead of falling through to the
    // schema.
    if (const auto* overrides = World::current().service<VariableOverrides>();
        overrides && overrides->values.contains(name))
        return overrides->values.value(name);
    if (const JsonSchema* schema = jsonSchema())
        return schema->gameVariables.value(name);
    VXPluginsLogs::LogError("Game Variable API has been not Initialized");
    return {};
}

// An empty value counts as missing, so the default also replaces a variable that was deliberately
// set to an empty text or hidden by an override.
QString GameVariableAPI::GetVariableValue(const QString& name, const QString& defaultValue) {
    const QString value = GetVariableValue(name);
    return value.isEmpty() ? defaultValue : value;
}

} // namespace VXPlugins::GameVariables
