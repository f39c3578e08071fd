// Finding the first of two byte values (the line ends of text files, the
// two marker characters of templates) or the first byte that is neither,
// and whether a short text holds a byte at all.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#if defined(__GNUC__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
#define DOS_BYTE_SCAN_VECTORS 1  // SSE2 on x86-64, NEON on ARM
#endif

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

// Whether the n bytes at p (one Word to two) hold c: two loads that may
// overlap, each tested for a zero byte after the XOR with c.
template <typename Word>
inline bool WordsHold(const char* p, size_t n, char c) {
  constexpr Word kOnes = static_cast<Word>(~Word{0}) / 0xFF;  // 0x0101...
  constexpr Word kHighs = kOnes * 0x80;
  Word first, last;
  std::memcpy(&first, p, sizeof first);
  std::memcpy(&last, p + n - sizeof last, sizeof last);
  const Word spread = kOnes * static_cast<unsigned char>(c);
  first ^= spread;
  last ^= spread;
  return (((first - kOnes) & ~first) | ((last - kOnes) & ~last)) & kHighs;
}

}  // namespace byte_scan

// Two bytes sought, each spread over a vector once: a dense template scans
// a few bytes at a time, and spreading them at every scan cost as much as
// the test.
class BytePair {
 public:
  BytePair(char a, char b) : a_(a), b_(b) {
#ifdef DOS_BYTE_SCAN_VECTORS
    wantA_ = Bytes{} + static_cast<unsigned char>(a);
    wantB_ = Bytes{} + static_cast<unsigned char>(b);
#endif
  }

  // The first byte in [p, end) equal to either, or end when there is none.
  // Dense templates and short lines find one within a few bytes, so the
  // first 32 bytes are tested here, sixteen at a time.
  const char* FindEither(const char* p, const char* end) const {
#ifdef DOS_BYTE_SCAN_VECTORS
    for (int i = 0; i < 2 && end - p >= 16; ++i, p += 16) {
      if (const int at = FirstOfSixteen<true>(p); at < 16) return p + at;
    }
    if (end - p >= 16) return FindEitherFar(p, end, a_, b_);
#endif
    return byte_scan::OneByOne<true>(p, end, a_, b_);
  }

  // The first byte in [p, end) that is neither, or end: the end of a run of
  // marker characters, sixteen bytes at a time.
  const char* FindNeither(const char* p, const char* end) const {
#ifdef DOS_BYTE_SCAN_VECTORS
    for (; end - p >= 16; p += 16) {
      if (const int at = FirstOfSixteen<false>(p); at < 16) return p + at;
    }
#endif
    return byte_scan::OneByOne<false>(p, end, a_, b_);
  }

  // Whether text holds either. Texts of a few bytes (most values) are
  // tested inline without reading past them; a longer one goes to FindEither.
  bool Holds(std::string_view text) const {
    const char* p = text.data();
    const size_t n = text.size();
    if (n < 4 || a_ != b_) return FindEither(p, p + n) != p + n;
    if (n <= 8) return byte_scan::WordsHold<uint32_t>(p, n, a_);
    if (n <= 16) return byte_scan::WordsHold<uint64_t>(p, n, a_);
#ifdef DOS_BYTE_SCAN_VECTORS
    if (n <= 32) return FirstOfSixteen<true>(p) < 16 || FirstOfSixteen<true>(p + n - 16) < 16;
#endif
    return FindEither(p, p + n) != p + n;
  }

 private:
#ifdef DOS_BYTE_SCAN_VECTORS
  typedef unsigned char Bytes __attribute__((vector_size(16)));
  typedef signed char Mask __attribute__((vector_size(16)));

  // The place of the first of the 16 bytes at p that is either (kMatch) or
  // that is neither (!kMatch), or 16 when there is none.
  template <bool kMatch>
  int FirstOfSixteen(const char* p) const {
    Bytes v;
    std::memcpy(&v, p, sizeof v);
    Mask found = (v == wantA_) | (v == wantB_);  // 0xFF where a byte matched
    if (!kMatch) found = ~found;
#if defined(__SSE2__)
    // One mask of 16 bits: half the instructions of the halves below.
    const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(reinterpret_cast<__m128i>(found)));
    return mask == 0 ? 16 : __builtin_ctz(mask);
#else
    uint64_t half[2];
    std::memcpy(half, &found, sizeof half);
    if ((half[0] | half[1]) == 0) return 16;
    return half[0] != 0 ? __builtin_ctzll(half[0]) / 8 : 8 + __builtin_ctzll(half[1]) / 8;
#endif
  }

  Bytes wantA_, wantB_;
#endif
  char a_, b_;
};

inline const char* FindEither(const char* p, const char* end, char a, char b) {
  return BytePair(a, b).FindEither(p, end);
}
inline const char* FindNeither(const char* p, const char* end, char a, char b) {
  return BytePair(a, b).FindNeither(p, end);
}
inline bool Holds(std::string_view text, char c) { return BytePair(c, c).Holds(text); }

}  // namespace dos
