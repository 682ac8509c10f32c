/*
 * Works out the local time as a stored boot time plus the uptime, so a clock set later changes
 * nothing until the next boot. The boot time, its boot id and the uptime at that moment are stored
 * together and checked on every call.
 */
#include "platform/time/unbiased_time.hpp"

#include "engine/files.hpp"

#include <ctime>

namespace {

// What the clock showed when the machine started.
constexpr auto bootTimeKey = "unbiasedBootTime";
constexpr auto bootIdKey = "unbiasedBootId";
constexpr auto lastUptimeKey = "unbiasedAnchorUptime";

} // namespace

QString SystemUptime::bootId() const {
    return readFile("/proc/sys/kernel/random/boot_id").value_or(QByteArray()).trimmed();
}

Ticks SystemUptime::elapsed() const {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time); // Unlike the steady clock, it counts while the machine sleeps.
    return toTicks(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec));
}

QDateTime unbiasedNow() {
    World& world = World::current();
    const Uptime& uptime = world.local<Uptime>();
    const qint64 elapsed = uptime.elapsed() / 1ms;

    QDateTime bootTime = QDateTime::fromString(prefs().getString(bootTimeKey), Qt::ISODateWithMs);
    // Within one boot the uptime never falls below the stored one, so a smaller value means a
    // restart.
    const bool isSameBoot = prefs().getString(bootIdKey) == uptime.bootId() &&
                            prefs().getFloat(lastUptimeKey) <= static_cast<double>(elapsed);
    if (!bootTime.isValid() || !isSameBoot) {
        const QDateTime now = world.localTime();
        // At 12:00 after 2 hours of uptime this gives 10:00; one hour later the result is 10:00
        // plus 3 hours. The fixed offset makes the stored text carry its offset from UTC.
        bootTime = now.toOffsetFromUtc(now.offsetFromUtc()).addMSecs(-elapsed);
        prefs().setString(bootTimeKey, bootTime.toString(Qt::ISODateWithMs));
        prefs().setString(bootIdKey, uptime.bootId());
        prefs().setFloat(lastUptimeKey, static_cast<double>(elapsed));
    }
    return bootTime.addMSecs(elapsed);
}
