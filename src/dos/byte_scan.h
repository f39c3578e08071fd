// Finding the first of two byte values (the line ends of text files, the
// two marker characters of templates) or the first byte that is neither.
#pragma once
#include <cstdint>
#include <cstring>

namespace dos {

// FindEither past its first 32 bytes: 64 bytes at a time, with the widest
// vectors the processor has.
const char* FindEitherFar(const char* p, const char* end, char a, char b);

namespace byte_scan {

// One byte at a time: the first in [p, end) that is a or b (kMatch) or that
// is neither (!kMatch), or end.
template <bool kMatch>
inline const char* OneByOne(const char* p, const char* end, char a, char b) {
  for (; p < end; ++p) {
    if ((*p == a || *p == b) == kMatch) return p;
  }
  return end;
}

#if defined(__GNUC__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
// The place of the first of the 16 bytes at p that is a or b (kMatch) or that
// is neither (!kMatch), or 16 when there is none: SSE2 on x86-64, NEON on ARM.
template <bool kMatch>
inline int FirstOfSixteen(const char* p, char a, char b) {
  typedef unsigned char Bytes __attribute__((vector_size(16)));
  typedef signed char Mask __attribute__((vector_size(16)));
  const Bytes wantA = Bytes{} + static_cast<unsigned char>(a);
  const Bytes wantB = Bytes{} + static_cast<unsigned char>(b);
  Bytes v;
  std::memcpy(&v, p, sizeof v);
  Mask found = (v == wantA) | (v == wantB);  // 0xFF where a byte matched
  if (!kMatch) found = ~found;
  uint64_t half[2];
  std::memcpy(half, &found, sizeof half);
  if ((half[0] | half[1]) == 0) return 16;
  return half[0] != 0 ? __builtin_ctzll(half[0]) / 8 : 8 + __builtin_ctzll(half[1]) / 8;
}
#endif

}  // namespace byte_scan

// The first byte in [p, end) equal to a or to b, or end when there is none.
// Dense templates and short lines find one within a few bytes, so the first
// 32 bytes are tested here, sixteen at a time.
inline const char* FindEither(const char* p, const char* end, char a, char b) {
#if defined(__GNUC__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  for (int i = 0; i < 2 && end - p >= 16; ++i, p += 16) {
    if (const int at = byte_scan::FirstOfSixteen<true>(p, a, b); at < 16) return p + at;
  }
  if (end - p >= 16) return FindEitherFar(p, end, a, b);
#endif
  return byte_scan::OneByOne<true>(p, end, a, b);
}

// The first byte in [p, end) that is neither a nor b, or end: the end of a
// run of marker characters, sixteen bytes at a time.
inline const char* FindNeither(const char* p, const char* end, char a, char b) {
#if defined(__GNUC__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  for (; end - p >= 16; p += 16) {
    if (const int at = byte_scan::FirstOfSixteen<false>(p, a, b); at < 16) return p + at;
  }
#endif
  return byte_scan::OneByOne<false>(p, end, a, b);
}

}  // namespace dos
