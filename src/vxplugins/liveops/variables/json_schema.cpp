/*
 * Turns the JSON of one answer into a JsonSchema, checking the kinds of its members first and then
 * filling in variables, files and news.
 */
#include "vxplugins/liveops/variables/json_schema.hpp"

#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"

namespace VXPlugins::GameVariables {

using namespace Utilities;

std::optional<JsonSchema> JsonSchema::ParseJSONData(const Json& answer) {
    const auto version = Util::GetFloatFromJson(answer, "gameVariableVersion", -1);
    const auto cohort = Util::GetIntFromJson(answer, "cohortId", -1);
    const Json& variables = member(answer, "gameVariables");
    const Json& files = member(answer, "files");
    // Missing variables or files are fine and give empty lists. One member of the wrong kind, such
    // as an object for files, refuses the whole answer, so the caller can fall back.
    if (!version || !cohort || !(variables.is_object() || variables.is_null()) ||
        !(files.is_array() || files.is_null())) {
        VXPluginsLogs::LogException("JsonSchema.ParseJSONData()->>A member has the wrong kind");
        return std::nullopt;
    }

    JsonSchema schema{Util::GetStringFromJson(answer, "status"), *version, *cohort};
    // A value that cannot be turned into text is kept under its name as null, and reads like an
    // unknown variable.
    for (const auto& [name, value] : variables.items())
        schema.gameVariables[QString::fromStdString(name)] =
            convertToText(storedValueOf(value)).value_or(QString());
    schema.files = readFileRecords(answer);
    // Each record sits in the full list and in one of the two groups. They share it, so a download
    // made through a group also counts in the full list.
    for (const auto& file : schema.files)
        (file->isRequiredOnLaunch ? schema.requiredFiles : schema.nonRequiredFiles).push_back(file);
    VXPluginsLogs::Log(QString("Required files: %1, non-required files: %2")
                           .arg(schema.requiredFiles.size())
                           .arg(schema.nonRequiredFiles.size()));
    // Without this member newsFeedList stays unset, which UpdateLocalNewsFeeds treats differently
    // from an empty list.
    if (answer.contains("newsFeeds"))
        schema.newsFeedList = readAnswerNewsFeeds(member(answer, "newsFeeds"));
    else
        VXPluginsLogs::LogWarning("No News Feed Present In Json Data");
    return schema;
}

} // namespace VXPlugins::GameVariables
