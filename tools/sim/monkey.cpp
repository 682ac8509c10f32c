/*
 * Walks through the game at random: each step draws a deed by weight, carries it out and lets
 * virtual time pass. Most of that time goes by in pass, which also looks for engine errors and a
 * negative wallet, and launches the game again after it has quit. Deeds are noted before they are
 * done, so the story of a failure includes the one during which it broke out. The use counts, the
 * current errand and the state of the server carry over from step to step and steer later choices.
 */
#include "monkey.hpp"

#include "app_state/pref_keys.hpp"
#include "harness/lobby_taps.hpp"

#include <iostream>

namespace {

constexpr Seconds quickestTap = 20ms;

// Texts that strain a field in different ways: blank, very long, outside Latin script, full of
// markup, quotes or placeholders, and -2147483649, which is one below the range of a signed 32-bit
// integer.
QStringList awkwardTexts() {
    return {"",
            "   ",
            "Asha",
            "a long passphrase",
            "India",
            "123456",
            "-2147483649",
            "आशा देवी",
            "🎲🎲🎲🎲🎲🎲🎲🎲🎲 x",
            "<b>bold</b><img src='x'>",
            "%1 %s \"quoted\" \\ {[",
            "../../a'; DROP TABLE accounts",
            "Opponent left a message",
            "GIFT-LUDO-SOVRAN_99",
            "No user found",
            QString(400, 'W')};
}

/// The names from the scene down to the item.
QString pathOf(const QQuickItem* item) {
    QStringList names;
    for (; item; item = item->parentItem())
        if (!item->objectName().isEmpty())
            names.prepend(item->objectName());
    return names.join('/');
}

} // namespace

// The person is idle from the start, or they would play beside the random taps. The first errand
// taps btnEarlier 1 to 39 times before btnSelectAge.
Monkey::Monkey(const Run& run)
    : run_(run), random_(run.seedFor(0)), client_(run.clientOptions(0, &simulation_)),
      player_(client_, run.seedFor(1)), companion_(run, client_) {
    player_.isIdle = true;
    client_.network().setDelay(5ms, random_.pick(std::array{20ms, 200ms, 900ms}));
    errand_ = QStringList(random_.range(1, 40), "btnEarlier") + QStringList{"btnSelectAge"};
}

void Monkey::step() {
    using Deed = void (Monkey::*)();
    constexpr std::array<std::pair<int, Deed>, 7> perThousand{{{610, &Monkey::touchSomething},
                                                               {120, &Monkey::followErrand},
                                                               {70, &Monkey::pressKey},
                                                               {140, &Monkey::idle},
                                                               {15, &Monkey::pause},
                                                               {25, &Monkey::playProperly},
                                                               {20, &Monkey::disturb}}};
    // The weights add up to 1000, so a deed is found for every lot from 0 to 999. A lot of 700
    // leaves 90 after the first entry and falls below zero at the second, which is followErrand.
    int lot = random_.range(0, 1000);
    const auto drawn =
        std::ranges::find_if(perThousand, [&](const auto& entry) { return (lot -= entry.first) < 0; });
    (this->*drawn->second)();
    pass(oneIn(4) ? quickestTap : upTo(1s));
    if (isServerUp_)
        companion_.keepCompany();
}

void Monkey::touchSomething() {
    QQuickItem* control = chooseControl(client_.controls());
    if (!control)
        return idle();
    // The first tap may destroy the control. The guarded pointer then turns null, and the list is
    // read again because a control that still exists may be out of reach by now.
    const QPointer<QQuickItem> used(control);
    use(control);
    if (oneIn(10)) {
        pass(quickestTap);
        if (used && client_.controls().contains(used))
            use(used);
    }
}

// Picks by weight in a single pass: each control replaces the choice so far with the chance of its
// weight in the total up to then. The first is thus taken for certain, and only an empty list
// gives null. Weights of 1 and then 1/3 let the second win one time in four.
QQuickItem* Monkey::chooseControl(const QList<QQuickItem*>& controls) {
    constexpr double longList = 4;
    std::map<const QQuickItem*, int> siblings;
    for (const QQuickItem* control : controls)
        ++siblings[control->parentItem()];

    QQuickItem* chosen = nullptr;
    double total = 0;
    for (QQuickItem* control : controls) {
        const QString path = pathOf(control);
        // Up to four siblings weigh fully; beyond that they share the weight of four. One of 20
        // siblings that was used twice weighs 1/5 * 1/3, or 1/15.
        double weight = 1 / std::max(1.0, siblings[control->parentItem()] / longList) / (1 + uses_[path]);
        // Or the walk would spend its time loading scenes, and never stay for long on a board.
        if (path.endsWith("QuitScreen/btnYes") || path.endsWith("ExitScreen/btnYes"))
            weight /= 100;
        total += weight;
        if (random_.real(0, total) <= weight)
            chosen = control;
    }
    return chosen;
}

void Monkey::use(QQuickItem* control) {
    const QString path = pathOf(control);
    ++uses_[path];
    if (Client::isTextField(control)) {
        const QString text = random_.pick(awkwardTexts());
        note("type \"" + text.left(30) + "\" into " + path);
        client_.type(control, text);
    } else {
        note("tap " + path);
        client_.tap(control);
    }
}

void Monkey::chooseErrand() {
    const int players = oneIn(3) ? 4 : 2;
    const QString count = "btnPlayers" + QString::number(players);
    const QString colour = QString("ComputerScreen/") + nameOf(random_.pick(allColours));
    const std::array<QStringList, 8> errands{
        QStringList{"btnComputer", count, colour},
        QStringList{"btnLocal", "btnPlayers" + QString::number(random_.range(2, 5)), "OfflineScreen/btnPlay"},
        lobby_taps::toTable(players, random_.range(1, 4)),
        lobby_taps::toTable(players),
        lobby_taps::toNewRoom(random_.range(2, 5)) + QStringList{"frdStartBtn"},
        lobby_taps::toFriendsRoom(),
        QStringList{"btnSpin", "ButtonSpin", "btnCollect"},
        QStringList{"btnStore", "GetFreeCoin", "btnClaim"}};
    errand_ = random_.pick(errands);
    if (errand_ == lobby_taps::toFriendsRoom() && isServerUp_)
        companion_.hostRoom();
}

/// Several taps in a row, unless something gets in the way.
void Monkey::followErrand() {
    // Away from home, an errand that cannot go on is kept, for a random tap may clear the way. At
    // the menu it is replaced.
    if (isHome() && (errand_.isEmpty() || !client_.canTap(errand_.first())))
        chooseErrand();
    if (errand_.isEmpty() || !client_.canTap(errand_.first()))
        return touchSomething();
    do {
        const QString control = errand_.takeFirst();
        if (control == lobby_taps::codeField)
            simulation_.advanceUntil([&] { return !companion_.roomCode().isEmpty(); }, 15s);
        if (!client_.canTap(control))
            return;
        note("go on to " + control);
        lobby_taps::use(client_, control, companion_.roomCode());
        pass(upTo(2s));
        if (!errand_.isEmpty())
            simulation_.advanceUntil([&] { return client_.canTap(errand_.first()); }, upTo(30s));
    } while (!errand_.isEmpty() && !oneIn(12));
    // A search takes a while, and the next tap would be its only button.
    if (errand_.isEmpty() && client_.shows("onlinePlayerSearchingScreen") && !oneIn(3))
        for (int seconds = random_.range(0, 90); seconds > 0 && client_.scene() == scene::MainMenu;
             --seconds) {
            if (isServerUp_)
                companion_.keepCompany();
            pass(1s);
        }
}

void Monkey::pressKey() {
    const bool isBack = !oneIn(20);
    note(isBack ? "back" : "F1");
    client_.world().pressKey(isBack ? Qt::Key_Escape : Qt::Key_F1);
}

void Monkey::pause() {
    const Seconds time = upTo(oneIn(4) ? 200s : 20s);
    note(QString("pause for %1 s").arg(time.count()));
    client_.world().setPaused(true);
    pass(time);
    client_.world().setPaused(false);
}

void Monkey::idle() {
    const Seconds time = upTo(oneIn(10) ? 40s : 4s);
    note(QString("wait %1 s").arg(time.count()));
    pass(time);
}

void Monkey::playProperly() {
    const auto isPlaying = [this] {
        const GameManager* match = client_.world().find<GameManager>();
        return match && !match->isMatchOver() && client_.canTap("btnBack");
    };
    if (!isPlaying())
        return idle();
    note("play");
    player_.isIdle = false;
    // Spells of 10 s: usually half a minute in all, but one time in four up to 2,000 s. The board
    // is looked at again before each spell, so play stops soon after the match is over.
    for (int spells = oneIn(4) ? 200 : 3; spells > 0 && isPlaying(); --spells)
        pass(10s);
    player_.isIdle = true;
}

void Monkey::disturb() {
    MemoryNetwork& network = client_.network();
    // A lost server or network is first brought back, so the two are not piled on each other.
    // exchange gives the old state, so a server that was up is not started when only the network
    // was gone.
    if (!isServerUp_ || !network.isReachable()) {
        note("all is back");
        if (!std::exchange(isServerUp_, true))
            simulation_.server().start();
        return network.setReachable(true);
    }
    switch (random_.range(0, 8)) {
    case 0:
        note("the server goes");
        isServerUp_ = false;
        return simulation_.server().stop();
    case 1:
        note("the server restarts");
        return simulation_.server().start();
    case 2:
        note("the network goes");
        return network.setReachable(false);
    case 3:
    case 4:
        note("the links break");
        return network.breakSockets();
    case 5:
    case 6:
        note("the network stalls");
        return network.stall(upTo(40s));
    default:
        note("the date is set");
        simulation_.clock().setLocalTime(simulation_.clock().localTime().addDays(random_.range(-1, 9)));
    }
}

void Monkey::goHome() {
    constexpr int patience = 400;
    note("look for the way home");
    // 400 tries of 0.7 s each give 280 virtual seconds before the place counts as a trap.
    for (int tries = 0; !isHome(); ++tries) {
        if (tries == patience) {
            QStringList names;
            for (const QQuickItem* control : client_.controls())
                names.append(pathOf(control));
            throw std::runtime_error(
                ("no way out of " + client_.scene() + "; within reach: " + names.join(", ")).toStdString());
        }
        takeWayOut();
        pass(700ms);
    }
}

void Monkey::takeWayOut() {
    static const QStringList likelyNames{"btnMenu",    "btnYes",      "btnOk",     "btnClose",
                                         "btnBack",    "btnGuest",    "btnAccept", "btnContinue",
                                         "btnCloseAd", "btnSelectAge"};
    QList<QQuickItem*> controls = client_.controls();
    // Saying yes there would close the game, and the launch that follows in pass would hide a
    // trap.
    controls.removeIf(
        [](const QQuickItem* control) { return pathOf(control).endsWith("ExitScreen/btnYes"); });
    QList<QQuickItem*> likely = controls;
    likely.removeIf([](const QQuickItem* control) { return !likelyNames.contains(control->objectName()); });
    // One time in five a key, and otherwise one time in five any control at all, keeps the search
    // from circling among the same likely buttons.
    if (controls.isEmpty() || oneIn(5))
        pressKey();
    else
        use(likely.isEmpty() || oneIn(5) ? chooseControl(controls) : random_.pick(likely));
}

Seconds Monkey::upTo(Seconds longest) {
    return Seconds(random_.real(quickestTap.count(), longest.count()));
}

void Monkey::pass(Seconds time) {
    simulation_.advance(time);
    requireNoErrors(client_);
    companion_.check();
    const GameControler* state = client_.world().find<GameControler>();
    // Both balances are looked at: the saved one and, if the world holds a GameControler, the live
    // one.
    if (client_.world().preferences().getInt(pref::TotalCoin) < 0 || (state && state->TotalCoins < 0))
        throw std::runtime_error("the wallet is negative");
    if (client_.world().hasQuit()) {
        note("launch again");
        client_.restart();
    }
}

void Monkey::note(const QString& deed) {
    constexpr int longestStory = 12;
    story_.append(deed);
    if (story_.size() > longestStory)
        story_.removeFirst();
    // Flushed at each deed, so the trace is complete up to here even if the process dies in the
    // next moment.
    if (run_.isTraced)
        std::cout << writeJson({{"match", run_.match},
                                {"time", elapsed().count()},
                                {"scene", client_.scene()},
                                {"deed", deed}})
                         .toStdString()
                  << std::endl;
}
