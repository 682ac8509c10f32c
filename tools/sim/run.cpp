/*
 * Derives the seeds and client options of a run, and keeps the map in which the modes register.
 */
#include "run.hpp"

#include "vxplugins/liveops/variables/variable_overrides.hpp"

// Negative purposes wrap around to huge values, so client 0 with -1 and client 1 with -2 stay
// apart from the purposes counted up from 0.
std::uint64_t Run::seedFor(int purpose) const {
    return Random(Random(seed).next() + static_cast<std::uint64_t>(purpose)).next();
}

ClientOptions Run::clientOptions(int client, Simulation* simulation) const {
    return {.seed = seedFor(-1 - client),
            .simulation = simulation,
            .launch = [overrides = variables](World& world) {
                for (const auto& [name, value] : overrides)
                    VXPlugins::overrideVariable(world, name, value);
            }};
}

Mode::Mode(const QString& name, Accepts accepts, Play play) : accepts(accepts), play(play) {
    all()[name] = this;
}

std::map<QString, const Mode*>& Mode::all() {
    // Made at the first call, so modes may register from several source files in whatever order
    // these are initialised.
    static std::map<QString, const Mode*> modes;
    return modes;
}

void requireNoErrors(Client& client) {
    if (const QStringList errors = client.takeErrors(); !errors.isEmpty())
        throw std::runtime_error(errors.join("; ").toStdString());
}
