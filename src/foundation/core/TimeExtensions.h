#pragma once

#include <string>
#include <string_view>

#include "engine/platform/WallClock.h"

/// A timestamp is a number of seconds since 1970-01-01 on the local clock (`Engine::LocalNow`), not in UTC.
namespace TimeExtensions {

double ToTimestamp(Engine::DateTime value);

double SecondsSinceTimestamp(double timeStamp);
double SecondsUntilTimestamp(double timeStamp);
/// Truncated toward zero.
int SecondsSinceTimestamp(int timeStamp);
int SecondsUntilTimestamp(int timeStamp);

double SecondsSince(Engine::DateTime value);
double SecondsUntil(Engine::DateTime value);

/// "01:02:03", or "62:03" without hours.
std::string ToCountdownString(int seconds, bool hasHours);
/// In the one unit that suits: "2h", "60min", "60s".
std::string ToTimeLeftString(int seconds);
/// Reads "[[[days:]hours:]minutes:]seconds". Raises `FormatError` or `OverflowError`.
int FromCountdownString(std::string_view countdown);

}  // namespace TimeExtensions
