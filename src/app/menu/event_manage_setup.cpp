/*
 * Takes a player from the choice of match to its start: number of players, colours, names, board
 * style and then the hand-off in Play. The match kind is stored in the preferences and steers
 * nearly every step, so it must be set before a set-up screen is prepared. Local matches take
 * their seats from localSeats and matches against the computer from the one selected colour, and
 * SetGamePlay turns either into taken seats and names just before the board loads. Changes emit
 * setUpChanged, which is how the choices reach whoever shows them. Online matches share the colour
 * step but leave through onlineEntry().
 */
#include "app/gates/agrement_script.hpp"
#include "app/menu/event_manage.hpp"
#include "app/setup/seating.hpp"
#include "app_state/analytics_names.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/player_names.hpp"
#include "app_state/pref_keys.hpp"
#include "engine/scene/scenes.hpp"
#include "meta/ads/vx_admob_manager.hpp"
#include "online/lobby/online_entry.hpp"
#include "online/lobby/online_player_data_manager.hpp"
#include "online/transport/photon_controller.hpp"
#include "rest/web_services.hpp"

namespace {

constexpr int normalBoard = 1;
constexpr int fancyBoard = 2;
constexpr auto waitForPlayTask = "WaitForPlay";

// Must run before vsComputer or Offline, because NextOfflineClick, which both reach, branches on
// the stored match kind.
void beginOfflineSetUp(MatchKind kind) {
    WebServices::SharedInstance()->checkIfUserBlock();
    appState().isPlayfriends = false;
    appState().gameMode = GameMode::NONE;
    appState().gameType = QString::number(static_cast<int>(kind));
    pref::setMatchKind(kind);
}

// A group value of 1 marks a taken seat; ResetPlayers puts every colour back to 0 and clears the
// names.
void takeSeat(Colour colour, const QString& name) {
    prefs().setInt(pref::group(colour), 1);
    appState().names[colour] = name;
}

} // namespace

void EventManage::ComputerPlayer() {
    VXAdmobManager::Instance().ShowAdMobBanner("Computer_ChooseColor", AdPosition::Bottom);
    logTap(analytics::Computer);
    beginOfflineSetUp(MatchKind::Computer);
    vsComputer();
    buttonClick();
}

void EventManage::vsComputer() {
    showComputerScreen();
    appState().gameStates = GameStates::SELECT_COMPUTER_PLAYER;
}

void EventManage::showComputerScreen() {
    ResetPlayers();
    SetMode(normalBoard);
    setActive(ComputerScreen, true);
    setActive(OfflineScreen, false);
    // The counter lies between 2 and 4 after any step, so a step of -2 always brings it back to 2,
    // whatever an earlier set-up left.
    NextOfflineClick(-2);
    ResetColor();
}

void EventManage::LocalPlayer() {
    logTap(analytics::Local_Multiplayer);
    beginOfflineSetUp(MatchKind::Local);
    Offline();
}

void EventManage::Offline() {
    ResetPlayers();
    SetMode(normalBoard);
    setActive(OfflineScreen, true);
    setActive(ComputerScreen, false);
    appState().gameStates = GameStates::SELECT_LOCAL_PLAYER;
    NextOfflineClick(-2);
}

void EventManage::disableAllComputerScreens() {
    // Stops a start that is still waiting, which would otherwise call Play after its screen has
    // closed.
    stopTask(waitForPlayTask);
    onlineEntry().cancelOnlineEntry();
    setActive(onlineEntry().batingScreen, false);
    setActiveIfPresent(GenderScreen, false);
    setActive(ComputerScreen, false);
    if (OnlinePlayerDataManager* search = OnlinePlayerDataManager::instance())
        search->closeSocket();
    // The later checks win: an open wheel gives its state, an open agreement replaces that, and an
    // open local set-up replaces both through resumeSetUp.
    appState().gameStates = isShowing(WheelScreen) ? GameStates::WHEEL_SCREEN : GameStates::MAINMENU;
    // The agreement's pages stay open, and can be left only in their own state.
    if (isShowing(AgrementScript::instance()->item()))
        appState().gameStates = GameStates::AGREEMENT;
    if (isShowing(OfflineScreen))
        resumeSetUp();
}

void EventManage::ResetPlayers() {
    for (const Colour colour : allColours)
        prefs().setInt(pref::group(colour), 0);
    appState().names = {};
}

// The number of players

void EventManage::NextOfflineClick(int step) {
    // Steps past either end have no effect on the count: 4 + 1 stays 4 and 2 - 1 stays 2.
    counter = std::clamp(counter + step, 2, 4);
    if (pref::matchKind() != MatchKind::Local)
        return SelectPlayer(counter);
    playerCount = counter;
    // A new count goes back to the first colour pair. totalPlayersCount is not touched here; for a
    // local match SetGamePlay fills it in at the start.
    chooseLocalPair(true);
}

void EventManage::SelectPlayer(int count) {
    // No click while joining a room, when the count is not the player's own tap.
    if (!onlineEntry().isJoiningRoom)
        buttonClick();
    appState().totalPlayersCount = playerCount = count;
    if (!appState().isPlayfriends)
        GoForColorSelection();
    emit setUpChanged();
}

// The opponent's gender

void EventManage::GoForColorSelection() {
    // Choosing a count outside the friends' flow also resets the gender to "Any", so an earlier
    // choice does not carry over.
    GenderPlay();
    GenderSlection("Any");
}

void EventManage::GenderSlection(const QString& gender) {
    buttonClick();
    const std::map<QString, QQuickItem*> checks{
        {"Male", maleCheck}, {"Female", femaleCheck}, {"Any", anyCheck}};
    // An unknown name leaves the marks and the stored choice as they were.
    if (checks.contains(gender)) {
        for (const auto& [name, check] : checks)
            setActiveIfPresent(check, name == gender);
        prefs().setString(pref::ChoseGender, gender);
    }
    prefs().save();
}

void EventManage::GenderPlay() {
    setActiveIfPresent(GenderScreen, false);
}

// Colours and names of a local match

void EventManage::firstSelection() {
    chooseLocalPair(true);
}

void EventManage::secondSelection() {
    chooseLocalPair(false);
}

void EventManage::chooseLocalPair(bool isFirst) {
    buttonClick();
    isFirstSelection_ = isFirst;
    emit setUpChanged();
}

void EventManage::PlayerChooseColor(int player, const QString& colour) {
    buttonClick();
    // A name that is no colour throws before the three-player colours change.
    const std::optional<Colour> chosen = parseColour(colour.toStdString());
    if (!chosen)
        throw std::logic_error("there is no colour " + colour.toStdString());
    takeColour(threePlayerColours_, player, *chosen);
    emit setUpChanged();
}

QStringList EventManage::threePlayerColours() const {
    QStringList names;
    for (const Colour colour : threePlayerColours_)
        names.append(nameOf(colour));
    return names;
}

// Pairs each local player with a colour and a name field, in player order. Two players sit two
// colours apart, starting from Red or Blue by the chosen pair, and their fields are found by
// colour. Three players use the colours they picked, four the fixed order of allColours, and both
// find their fields by player number. The at() calls throw if the lists from takeNameFields are
// too short.
std::vector<std::pair<Colour, QQuickItem*>> EventManage::localSeats() const {
    std::vector<std::pair<Colour, QQuickItem*>> seats;
    for (int player = 0; player < playerCount; ++player) {
        const Colour paired = (isFirstSelection_ ? Colour::Red : Colour::Blue) + 2 * player;
        if (playerCount == 2)
            seats.emplace_back(paired, twoPlayerFields.at(indexOf(paired)));
        else if (playerCount == 3)
            seats.emplace_back(threePlayerColours_.at(player), threePlayerFields.at(player));
        else
            seats.emplace_back(allColours.at(player), fourPlayerFields.at(player));
    }
    return seats;
}

void EventManage::takeNameFields(const QVariantList& two, const QVariantList& three,
                                 const QVariantList& four) {
    // Anything that is not a QQuickItem throws here, so localSeats never hands out a null field.
    const auto itemsOf = [](const QVariantList& fields) {
        QList<QQuickItem*> items;
        for (const QVariant& field : fields)
            if (auto* item = qobject_cast<QQuickItem*>(field.value<QObject*>()))
                items.append(item);
            else
                throw std::logic_error("a name field is no item");
        return items;
    };
    twoPlayerFields = itemsOf(two);
    threePlayerFields = itemsOf(three);
    fourPlayerFields = itemsOf(four);
}

void EventManage::RemoveBadWordsOne(QQuickItem* field) {
    setText(field, withoutBadWords(textOf(field), appState().badWordsData));
    // Filtering can leave a field empty, so the default names are filled in afterwards.
    SetPlayername();
}

void EventManage::SetPlayername() {
    int number = 0;
    // The number counts every seat, named or not: with "Ann" first and an empty second field, the
    // second becomes "Player 2".
    for (const auto& [colour, field] : localSeats())
        if (++number; textOf(field).isEmpty())
            setText(field, "Player " + QString::number(number));
}

// The player's colour against the computer and online

void EventManage::SelectedColorInComputer(const QString& colour) {
    GameControler& state = appState();
    // A name that cannot be parsed leaves selectedColorComputer empty; markedColour then returns
    // "" and SetGamePlay seats nobody against the computer.
    state.playerSelectedColor = selectedColorComputer = parseColour(colour.toStdString());
    VXAdmobManager::Instance().DestroyBannerAd();
    buttonClick();
    isColourMarked_ = true;
    emit setUpChanged();

    const bool isOnline = pref::matchKind() == MatchKind::Online;
    if (PhotonController::IsEnabled() && isOnline && !state.isPlayfriends)
        onlineEntry().startRandomMatchEntry();
    if (!isOnline || !PhotonController::CanPerformAction()) {
        // A second pick within the wait replaces the first, so one start follows and not two.
        stopTask(waitForPlayTask);
        startTask(waitForPlayTask, WaitForPlay());
    }
}

void EventManage::ResetColor() {
    // Only the mark goes; the selected colour itself is kept until the next pick.
    isColourMarked_ = false;
    emit setUpChanged();
}

QString EventManage::markedColour() const {
    return isColourMarked_ && selectedColorComputer ? nameOf(*selectedColorComputer) : "";
}

bool EventManage::isOnlineSetUp() const {
    return pref::matchKind() == MatchKind::Online;
}

Task EventManage::WaitForPlay() {
    // The match is decided after the wait, so it follows the friends and joining flags as they are
    // then.
    co_await wait(200ms);
    if (!appState().isPlayfriends)
        Play();
    else if (onlineEntry().isJoiningRoom)
        onlineEntry().GoToJoinRoom();
    else
        onlineEntry().CreateRoomClick();
}

// The board's style

void EventManage::mode() {
    buttonClick();
    appState().gameStates = GameStates::MODE_SCREEN;
    setActive(modeScreen, true);
}

void EventManage::normalMode() {
    chooseBoard(normalBoard);
}

void EventManage::fancyMode() {
    chooseBoard(fancyBoard);
}

void EventManage::chooseBoard(int style) {
    buttonClick();
    SetMode(style);
    setActive(modeScreen, false);
    resumeSetUp();
}

void EventManage::SetMode(int style) {
    // Kept in both places: Play and resumeSetUp read the preference, not modeCount.
    modeCount = style;
    prefs().setInt(pref::mode, style);
    emit setUpChanged();
}

/// Gives the state back to a set-up screen that is still open, so that the back key closes it.
void EventManage::resumeSetUp() {
    // The local screen is tested first. If neither set-up screen is open, or the computer's is
    // open for an online match, state and style stay as they are.
    if (isShowing(OfflineScreen))
        appState().gameStates = GameStates::SELECT_LOCAL_PLAYER;
    else if (isShowing(ComputerScreen) && !isOnlineSetUp())
        appState().gameStates = GameStates::SELECT_COMPUTER_PLAYER;
    else
        return;
    SetMode(prefs().getInt(pref::mode));
}

// The hand-off

void EventManage::Play() {
    // Seats and names are written first, since the scene loaded below and the online entry both
    // follow from them.
    SetGamePlay();
    prefs().setInt(pref::playercount, playerCount);
    const int style = prefs().getInt(pref::mode);
    if (style != normalBoard && style != fancyBoard)
        return;
    // An online match goes on to the bating screen, so no board is loaded here.
    if (isOnlineSetUp())
        return onlineEntry().goForBating();
    if (style == normalBoard)
        buttonClick();
    showLoadingScreen(true);
    world().scenes().load(style == normalBoard ? scene::Traditional : scene::InGame);
    appState().gameStates = GameStates::INGAME;
}

void EventManage::SetGamePlay() {
    appState().totalPlayersCount = playerCount;
    if (pref::matchKind() == MatchKind::Computer && selectedColorComputer) {
        // Clears the seats of the match before; without this, two players after a match of four
        // would leave extra colours marked as taken.
        ResetPlayers();
        const auto seats = seatsAgainstComputer(*selectedColorComputer, playerCount);
        // A colour without an entry stays unseated; for the others the entry is a text key,
        // localised into the name.
        for (const Colour colour : allColours)
            if (seats[colour])
                takeSeat(colour, localised(*seats[colour]));
        prefs().setString(pref::currentPlayer, nameOf(*selectedColorComputer));
    } else if (pref::matchKind() == MatchKind::Local) {
        ResetPlayers();
        std::vector<Colour> colours;
        for (const auto& [colour, field] : localSeats()) {
            // A tap on the start button does not end the editing of a field.
            RemoveBadWordsOne(field);
            takeSeat(colour, textOf(field));
            colours.push_back(colour);
        }
        // The board follows from the colours in player order, so it can be worked out only after
        // the loop.
        appState().playerSelectedColor = localBoard(colours);
        prefs().setString(pref::Board, nameOf(localBoard(colours)));
    }
}
