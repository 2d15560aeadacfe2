/*
 * Converts between clock times, counts of seconds and countdown texts. The functions for elapsed
 * and remaining time all come down to one subtraction in double against `LocalNow`, and the
 * whole-second forms truncate only its result.
 */
#include "foundation/core/TimeExtensions.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/Math.h"
#include "foundation/core/StringExtensions.h"

namespace TimeExtensions {

namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;

// The sign counts toward the width, so a negative number gets three places: -5 gives "-05".
std::string TwoDigits(int number) {
    return fmt::format("{:0{}}", number, number < 0 ? 3 : 2);
}

}  // namespace

double ToTimestamp(Engine::DateTime value) {
    return std::chrono::duration<double>(value.time_since_epoch()).count();
}

double SecondsSinceTimestamp(double timeStamp) {
    return ToTimestamp(Engine::LocalNow()) - timeStamp;
}

double SecondsUntilTimestamp(double timeStamp) {
    return timeStamp - ToTimestamp(Engine::LocalNow());
}

int SecondsSinceTimestamp(int timeStamp) {
    return Engine::TruncateToInt(SecondsSinceTimestamp(static_cast<double>(timeStamp)));
}

int SecondsUntilTimestamp(int timeStamp) {
    return Engine::TruncateToInt(SecondsUntilTimestamp(static_cast<double>(timeStamp)));
}

double SecondsSince(Engine::DateTime value) {
    return SecondsSinceTimestamp(ToTimestamp(value));
}

double SecondsUntil(Engine::DateTime value) {
    return SecondsUntilTimestamp(ToTimestamp(value));
}

// With hours, 3723 splits into 1 and a rest of 123, which the second call turns into "02:03".
std::string ToCountdownString(int seconds, bool hasHours) {
    if (hasHours) return TwoDigits(seconds / HOUR) + ":" + ToCountdownString(seconds % HOUR, false);
    return TwoDigits(seconds / MINUTE) + ":" + TwoDigits(seconds % MINUTE);
}

std::string ToTimeLeftString(int seconds) {
    // The comparison is strict, so exactly 3600 still reads "60min", while 7199 is cut down to
    // "1h".
    if (seconds > HOUR) return fmt::format("{}h", seconds / HOUR);
    if (seconds > MINUTE) return fmt::format("{}min", seconds / MINUTE);
    return fmt::format("{}s", seconds);
}

int FromCountdownString(std::string_view countdown) {
    constexpr std::int64_t WORTH[] = {1, MINUTE, HOUR, DAY};

    const auto parts = StringExtensions::Split(countdown, ':');
    std::int64_t seconds = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Parts are taken from the right, since the last is always seconds: "1:02:03" adds 3, 120
        // and 3600.
        const std::string_view part = parts[parts.size() - 1 - i];
        // `ToInt` would read an empty part as 0, so "1::2" has to be refused here.
        if (part.empty()) throw Engine::FormatError(StringExtensions::Quote(countdown) + " is not a countdown");
        const int count = StringExtensions::ToInt(part);
        if (i < std::size(WORTH)) seconds += count * WORTH[i];
    }
    // The sum is kept in 64 bits so that an excessive total is noticed here instead of overflowing
    // on the way.
    if (!std::in_range<int>(seconds)) throw Engine::OverflowError(StringExtensions::Quote(countdown) + " is too long");
    return static_cast<int>(seconds);
}

}  // namespace TimeExtensions
