/*
 * Plays the part of a game service with local data: sign-in is answered with success, and reports
 * are written to the preferences. The shipped JSON lists the achievements and leaderboards, and
 * the stored values are joined to those entries when a page opens. A page gets its entries once,
 * so later reports do not change it while it shows.
 */
#include "platform/game_services/desktop_game_services.hpp"

#include "engine/files.hpp"
#include "engine/json.hpp"
#include "engine/localisation.hpp"
#include "platform/desktop/system_dialog.hpp"
#include "platform/plugin/notice_plugin.hpp"
#include "texts/game_services.hpp"

namespace {

constexpr std::size_t scoresKept = 5;

struct Achievement {
    QString id;
    QString title;
    QString picture;
    int count;
};

struct Score {
    int points;
    QString date;
};

Json consoleEntries(const char* kind) {
    return shippedJson("data/game_services.json").at(kind);
}

QString shownText(const Json& key) {
    Localisation& texts = World::current().texts();
    return texts.forDisplay(texts.lookUp(key.get<QString>()));
}

// One series makes an achievement per count: the id `win` with counts 10 and 50 gives `win_10` and
// `win_50`, and the count also replaces `%1` in the title. Reports must use these composed ids.
std::vector<Achievement> allAchievements() {
    std::vector<Achievement> all;
    for (const Json& series : consoleEntries("achievements"))
        for (const int count : series.at("counts"))
            all.push_back({series.at("id").get<QString>() + '_' + QString::number(count),
                           shownText(series.at("title")).replace("%1", QString::number(count)),
                           series.at("picture").get<QString>(), count});
    return all;
}

QString unlockedKey(const QString& achievement) {
    return "achievement_" + achievement;
}

QString scoresKey(const QString& leaderboard) {
    return "bestScores_" + leaderboard;
}

/// Best first.
std::vector<Score> storedScores(const QString& leaderboard) {
    // An entry is the points, a space and the ISO date, and commas separate entries, so two scores
    // are kept in the form `120 date,90 date`.
    std::vector<Score> scores;
    for (const QString& entry : prefs().getString(scoresKey(leaderboard)).split(',', Qt::SkipEmptyParts))
        scores.push_back({entry.section(' ', 0, 0).toInt(), entry.section(' ', 1)});
    return scores;
}

// `page` is captured by reference and must outlive the open overlay; both callers pass a member.
// Its item needs an `OverlayChoice` inside, whose choice, whatever it is, closes the page.
void openPage(OverlayItem& page, const QVariantList& entries) {
    page.show({{"entries", entries}})->findChild<OverlayChoice*>()->chosen = [&page](const QString&) {
        page.hide();
    };
}

} // namespace

void DesktopGameServices::authenticate(std::function<void(bool)> answered) {
    World::current().post(&World::current(), [this, answered] {
        // Set before the answer, so that the callback already finds the player signed in.
        isAuthenticated_ = true;
        answered(true);
    });
}

void DesktopGameServices::reportScore(int score, const QString& leaderboard) {
    std::vector<Score> scores = storedScores(leaderboard);
    // Goes in before the first score that is not higher, which keeps the list falling and puts the
    // newer of two equals first: 70 reported into 90, 70, 50 gives 90, new 70, old 70, 50.
    scores.insert(std::ranges::find_if(scores, [score](const Score& other) { return other.points <= score; }),
                  {score, World::current().localTime().date().toString(Qt::ISODate)});
    QStringList entries;
    for (const Score& kept : scores | std::views::take(scoresKept))
        entries.append(QString::number(kept.points) + ' ' + kept.date);
    prefs().setString(scoresKey(leaderboard), entries.join(','));
}

void DesktopGameServices::reportProgress(const QString& achievement, double percent) {
    if (percent < 100 || prefs().has(unlockedKey(achievement)))
        return;
    const std::vector<Achievement> all = allAchievements();
    const auto found = std::ranges::find(all, achievement, &Achievement::id);
    // An id that the JSON does not have is neither stored nor announced.
    if (found == all.end())
        return;
    // Kept while signed out too: the game reports most achievements only once.
    prefs().setInt(unlockedKey(achievement), 1);
    // The title has been through `forDisplay` already, so it is filled in after the template's own
    // conversion.
    World& world = World::current();
    if (auto* notices = world.service<NoticePlugin>(); notices && isAuthenticated_)
        notices->showToast(
            world.texts().forDisplay(localised(textkey::achievementUnlocked)).arg(found->title), 0);
}

void DesktopGameServices::showAchievements() {
    std::vector<Achievement> all = allAchievements();
    const auto isUnlocked = [](const Achievement& achievement) {
        return prefs().has(unlockedKey(achievement.id));
    };
    // False sorts before true, so unlocked ones lead, each group by rising count: an unlocked 50
    // comes before a locked 10. Equal pairs keep the order of the JSON.
    std::ranges::stable_sort(all, {}, [&](const Achievement& achievement) {
        return std::pair(!isUnlocked(achievement), achievement.count);
    });
    QVariantList entries;
    for (const Achievement& achievement : all)
        entries.append(QVariantMap{{"name", achievement.id},
                                   {"title", achievement.title},
                                   {"picture", achievement.picture},
                                   {"isUnlocked", isUnlocked(achievement)}});
    openPage(achievements_, entries);
}

void DesktopGameServices::showLeaderboards(const QString& leaderboard) {
    QVariantList entries;
    for (const Json& board : consoleEntries("leaderboards")) {
        const auto id = board.at("id").get<QString>();
        // An empty id lets every board through; an id that matches none opens an empty page.
        if (!leaderboard.isEmpty() && leaderboard != id)
            continue;
        QVariantList scores;
        for (const Score& score : storedScores(id))
            scores.append(
                QVariantMap{{"points", score.points},
                            {"date", QDate::fromString(score.date, Qt::ISODate).toString("dd/MM/yyyy")}});
        entries.append(QVariantMap{{"name", id},
                                   {"title", shownText(board.at("title"))},
                                   {"picture", board.at("picture").get<QString>()},
                                   {"scores", scores}});
    }
    openPage(leaderboards_, entries);
}
