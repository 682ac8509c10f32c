/*
 * Fills a queue of 100 faces by weight and draws one slot; `share` drops a face in front for each
 * one it appends, so the length stays the same.
 */
#include "dev/scripts/random_value_generator.hpp"

namespace {

constexpr int queueLength = 100;

} // namespace

void RandomValueGenerator::onKey(Qt::Key key) {
    if (key == Qt::Key_Space)
        runTrial();
}

void RandomValueGenerator::runTrial() {
    probabilityMatrix.fill(6, queueLength);
    remainingNumbers.append({1, 2, 3, 4, 5, 6});
    fillValues(wownumber, selectPercentage);
}

int RandomValueGenerator::fillValues(const QList<int>& number, int percent) {
    // At 50 percent the wow faces get 54 places, or 27 each if there are two.
    const int wowPlaces = percent <= 96 ? percent + 4 : percent;
    share(number, wowPlaces);
    share(remainingNumbers, queueLength - wowPlaces);
    const int slot = world().random().range(0, queueLength);
    probabilityMatrixList = probabilityMatrix;
    emit filled(slot);
    return probabilityMatrix[slot];
}

void RandomValueGenerator::share(const QList<int>& faces, int places) {
    // The division drops the remainder. On a first trial with 46 places, six faces get 7 each, and
    // 4 sixes from the initial fill stay in front.
    for (const int face : faces)
        for (auto count = places / faces.size(); count > 0; --count) {
            probabilityMatrix.append(face);
            probabilityMatrix.removeFirst();
        }
}
