/*
 * Converts between host time, local calendar fields and 32-bit DOS stamps. Host time passes
 * through LocalTime and FromTm into a DateTime, which PackStamp pins to the DOS range and packs;
 * TimeFromStamp goes back through UnpackStamp and mktime. Both ways use the host's time zone, and
 * an odd second comes back one lower because seconds are halved.
 */
#include "dos/stamp.h"

#include <algorithm>

namespace dos {

namespace {

std::tm LocalTime(time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm;
}

DateTime FromTm(const std::tm& tm) {
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// The packed form covers 1980-01-01 to 2107-12-31; stamps outside are pinned to its ends.
DateTime Clamp(const DateTime& t) {
  if (t.year < 1980) return {1980, 1, 1, 0, 0, 0};
  if (t.year > 2107) return {2107, 12, 31, 23, 59, 58};
  return t;
}

}  // namespace

DateTime Now() { return FromTm(LocalTime(std::time(nullptr))); }

uint32_t PackStamp(const DateTime& time) {
  const DateTime t = Clamp(time);
  // Seven bits of year, four of month, five of day: 1995-03-15 gives 15 << 9 | 3 << 5 | 15 =
  // 0x1E6F.
  const uint32_t date = static_cast<uint32_t>(((t.year - 1980) << 9) | (t.month << 5) | t.day);
  const uint32_t clock = static_cast<uint32_t>((t.hour << 11) | (t.minute << 5) | (t.second / 2));
  return date << 16 | clock;
}

DateTime UnpackStamp(uint32_t stamp) {
  const uint32_t date = stamp >> 16;
  const uint32_t clock = stamp & 0xFFFF;
  return {static_cast<int>(date >> 9) + 1980, static_cast<int>((date >> 5) & 0x0F),
          static_cast<int>(date & 0x1F), static_cast<int>(clock >> 11),
          static_cast<int>((clock >> 5) & 0x3F), static_cast<int>((clock & 0x1F) * 2)};
}

uint32_t StampFromTime(time_t t) { return PackStamp(FromTm(LocalTime(t))); }

time_t TimeFromStamp(uint32_t stamp) {
  const DateTime t = UnpackStamp(stamp);
  std::tm tm{};
  tm.tm_year = t.year - 1900;
  // Stamp 0 has month and day 0, which mktime would carry back into 1979; raised to 1 they give
  // 1980-01-01.
  tm.tm_mon = std::max(t.month, 1) - 1;
  tm.tm_mday = std::max(t.day, 1);
  tm.tm_hour = t.hour;
  tm.tm_min = t.minute;
  tm.tm_sec = t.second;
  tm.tm_isdst = -1;  // let the host decide whether summer time applied that day
  return std::mktime(&tm);
}

}  // namespace dos
