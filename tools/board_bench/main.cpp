// Measures the offline boards in a window of the software renderer, and prints the figures for scripts/bench.

#include "engine/scene/game_window.hpp"
#include "harness/game_client.hpp"
#include "harness/headless_app.hpp"
#include "harness/simulated_person.hpp"
#include "match/view/screens/board_container.hpp"

#include <malloc.h>

#include <cstdio>

namespace {

template <class Work>
double millisecondsOf(const Work& work) {
    // The steady clock can't jump when the system time is set, so a measurement is never negative.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void report(const QString& name, double measured, const char* unit, const char* target, bool isMet) {
    // The fields are separated by tabs: name, figure with unit, target, verdict. A miss is only
    // printed and does not change the exit code.
    std::printf("%s\t%.1f %s\t%s\t%s\n", qPrintable(name), measured, unit, target, isMet ? "ok" : "MISS");
}

/// The game at its menu, in a window that draws when it is told to.
class WatchedGame : public GameClient {
public:
    WatchedGame() {
        reachMenu();
        window_.resize(Scenes::designSize.toSize());
        window_.show();
        // Pending events are handled before the counter is connected, so frames swapped while the
        // window opens are not counted.
        QCoreApplication::processEvents();
        QObject::connect(&window_, &QQuickWindow::frameSwapped, [this] { ++framesDrawn; });
    }

    /// All that a frame costs: the game's logic, the animations and the drawing.
    void runFrame() {
        advance(FrameLoop::frameInterval);
        HeadlessApp::runAnimations(17);
        QEvent request(QEvent::UpdateRequest);
        // sendEvent handles the request before it returns, so the drawing falls inside the time
        // the caller measures; a posted event would not.
        QCoreApplication::sendEvent(&window_, &request);
    }

    int framesDrawn = 0;

private:
    // Declared after framesDrawn and so destroyed before it, which keeps the counter alive for as
    // long as the window can signal.
    GameWindow window_{world()};
};

// The places are listed in a fixed order of seats and pawns, so two equal lists mean that no
// walking pawn moved.
QList<QPointF> placesOfWalkingPawns() {
    QList<QPointF> places;
    for (const PlayersGroup* seat : GameManager::SharedInstance()->playerGroupScript)
        for (const Player* pawn : seat->playerScript)
            if (pawn->isWalking())
                places.append(pawn->item()->position());
    return places;
}

void measureBoard(const QString& name, bool isFancy) {
    WatchedGame game;
    game.playLocal(4, isFancy);
    const double load = millisecondsOf([&] {
        game.advanceUntil([] { return GameManager::SharedInstance(); });
        game.runFrame();
    });
    report(name + " board: first load and first picture", load, "ms", "under 150 ms", load < 150);

    constexpr std::size_t frameCount = 3000;
    // Created after the load is timed, so its own cost stays out of that figure.
    const SimulatedPerson person(game, 1);
    std::vector<double> work;
    int drawn = 0;
    while (work.size() < frameCount) {
        const int before = game.framesDrawn;
        const QList<QPointF> places = placesOfWalkingPawns();
        const double time = millisecondsOf([&] { game.runFrame(); });
        // Between two steps a pawn rests, and there may be nothing to draw.
        if (places.isEmpty() || places == placesOfWalkingPawns())
            continue;
        work.push_back(time);
        // A frame counts as drawn in time only if the window swapped and the work took less than
        // one frame interval.
        drawn += game.framesDrawn > before && Seconds(time / 1000) < FrameLoop::frameInterval;
    }
    std::ranges::sort(work);
    // Of 3000 sorted times this is index 2970, so 29 frames may be slower without showing here.
    const double slow = work[frameCount * 99 / 100];
    // 2975 frames in time give 60 * 2975 / 3000 = 59.5, the lowest rate that passes, so up to 25
    // may miss.
    const double rate = 60.0 * drawn / frameCount;
    report(name + " board: 99th percentile frame of a walk", slow, "ms", "under 8 ms", slow < 8);
    report(name + " board: frames of a walk drawn in time", rate, "a second", "60 a second", rate >= 59.5);
}

void measureReplays() {
    WatchedGame game;
    game.playLocal(2);
    const SimulatedPerson person(game, 1);
    const auto replay = [&](int times) {
        for (int count = 0; count < times; ++count) {
            game.advance(1s);
            GameManager::SharedInstance()->CheatTowin = true;
            while (!game.shows("GameCompleteScreen")) {
                game.advance(5s);
                game.runFrame();
            }
            MatchContainer::SharedInstance()->replayMatch();
        }
        game.advance(1s);
        const struct mallinfo2 heap = mallinfo2();
        // Adds the bytes in use from the arenas to those in separately mapped blocks, since large
        // allocations appear only in the second figure.
        return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
    };
    // The first ones fill the caches of pictures and scripts.
    const double before = replay(20);
    const double growth = replay(50) - before;
    report("Heap growth over 50 replays", growth, "MB", "flat (under 2 MB)", growth < 2);
}

} // namespace

int main(int argc, char** argv) {
    // The application object must exist before the first window and outlive the last; each
    // measurement creates and destroys its own game within that time.
    const HeadlessApp app(argc, argv);
    measureBoard("Normal", false);
    measureBoard("Fancy", true);
    measureReplays();
}
