/*
 * Starts and pauses a match's music by the player's setting, and works out how far a board is
 * scaled vertically for its screen shape or a notch. It also swaps two background animations, of
 * which ShowAnim() leaves one active.
 */
#include "match/view/screens/board_behaviours.hpp"

#include "app_state/game_controler.hpp"
#include "engine/scene/scenes.hpp"

void InGameAudioPlay::onStart() {
    if (appState().isMusicOn)
        audioSource->play();
}

void InGameAudioPlay::onPause(bool paused) {
    // The setting is read again on each pause and resume, so music switched off in between is
    // stopped and not resumed.
    if (!appState().isMusicOn)
        audioSource->stop();
    else if (paused)
        audioSource->pause();
    else
        audioSource->unpause();
}

double ScreenSet::scaleFor(QSizeF screen) {
    constexpr std::pair<float, double> byShape[]{{480.F / 800, 0.91},  {480.F / 854, 0.85},
                                                 {680.F / 1160, 0.88}, {800.F / 1280, 0.95},
                                                 {768.F / 1024, 1.13}, {720.F / 1280, 0.85}};
    // Shape is height over width, matched exactly as a float: 1280 by 720 gives 0.5625 and so
    // 0.85. A shape not in the table keeps its full height, 1.
    const float shape = static_cast<float>(screen.height()) / static_cast<float>(screen.width());
    const auto* found = std::ranges::find(byShape, shape, &std::pair<float, double>::first);
    return found == std::end(byShape) ? 1 : found->second;
}

double ScreenSet::verticalScale() {
    return scaleFor(Scenes::designSize);
}

double NotchInset::verticalScale() {
    constexpr double inset = 30;
    // The inset is taken off both edges; a design height of 600 would give 1 - 60 / 600 = 0.9.
    return appState().HasNotch ? 1 - 2 * inset / Scenes::designSize.height() : 1;
}

void BGAnimationHandller::ShowAnim(bool isShow) {
    setActive(uptoDown, isShow);
    setActive(righttoleft, !isShow);
}
