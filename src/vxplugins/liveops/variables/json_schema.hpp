#pragma once

#include "vxplugins/liveops/variables/answer_news_feed.hpp"
#include "vxplugins/liveops/variables/cdn_file_info.hpp"

#include <QHash>

namespace VXPlugins::GameVariables {

/// One parsed answer of the variables' service.
struct JsonSchema {
    /// Nothing when a member has the wrong kind.
    static std::optional<JsonSchema> ParseJSONData(const Json& answer);

    QString status;
    float gameVariableVersion = -1;
    int cohortId = -1;
    QHash<QString, QString> gameVariables;
    CDNFileList files;
    CDNFileList requiredFiles;
    CDNFileList nonRequiredFiles;
    std::optional<AnswerNewsFeeds> newsFeedList;
};

} // namespace VXPlugins::GameVariables
