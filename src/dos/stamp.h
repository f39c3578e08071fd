// DOS packed date/time stamps and the system clock.
#pragma once
#include <cstdint>
#include <ctime>

namespace dos {

struct DateTime {
  int year, month, day, hour, minute, second;
};

DateTime Now();                          // local time
uint32_t PackStamp(const DateTime& t);   // date << 16 | time, two-second steps
DateTime UnpackStamp(uint32_t stamp);
uint32_t StampFromTime(time_t t);        // host time -> local DOS stamp
time_t TimeFromStamp(uint32_t stamp);

}  // namespace dos
