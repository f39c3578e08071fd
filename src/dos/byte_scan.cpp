/*
 * Searches [p, end) for the first byte equal to either of two values, many bytes per step. The
 * entry point takes the AVX2 loop where the processor has it and the portable vector loop
 * elsewhere. Each loop stops when less than a full step is left and passes the rest down, from
 * AVX2 to portable to single bytes, so no load reads past end.
 */
#include "dos/byte_scan.h"

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

namespace dos {

namespace {

// Any processor the compiler targets: 32-byte vectors of its own width
// (two SSE2 or NEON registers each).
const char* FindEitherPortably(const char* p, const char* end, char a, char b) {
#if defined(__GNUC__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  typedef unsigned char Bytes __attribute__((vector_size(32)));
  typedef signed char Mask __attribute__((vector_size(32)));
  const Bytes wantA = Bytes{} + static_cast<unsigned char>(a);
  const Bytes wantB = Bytes{} + static_cast<unsigned char>(b);
  for (; end - p >= 32; p += 32) {
    Bytes v;
    std::memcpy(&v, p, sizeof v);
    const Mask hit = (v == wantA) | (v == wantB);
    uint64_t quarter[4];
    std::memcpy(quarter, &hit, sizeof quarter);
    for (int i = 0; i < 4; ++i) {
      // The lowest set bit belongs to the earliest matching byte: a first match at byte 10 leaves
      // 16 trailing zeros in quarter 1, giving p + 8 + 2.
      if (quarter[i] != 0) return p + 8 * i + __builtin_ctzll(quarter[i]) / 8;
    }
  }
#endif
  return byte_scan::OneByOne<true>(p, end, a, b);
}

#if defined(__GNUC__) && defined(__x86_64__)
// A 200 MB plain template: the portable loop took two and a half times as
// long as glibc's memchr; this one keeps up with it.
__attribute__((target("avx2"))) const char* FindEitherAvx2(const char* p, const char* end, char a, char b) {
  const __m256i wantA = _mm256_set1_epi8(a);
  const __m256i wantB = _mm256_set1_epi8(b);
  for (; end - p >= 64; p += 64) {
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
    const __m256i hitLow = _mm256_or_si256(_mm256_cmpeq_epi8(low, wantA), _mm256_cmpeq_epi8(low, wantB));
    const __m256i hitHigh = _mm256_or_si256(_mm256_cmpeq_epi8(high, wantA), _mm256_cmpeq_epi8(high, wantB));
    const __m256i any = _mm256_or_si256(hitLow, hitHigh);
    if (_mm256_testz_si256(any, any)) continue;
    const uint32_t maskLow = static_cast<uint32_t>(_mm256_movemask_epi8(hitLow));
    // The low half goes first so that the earliest match wins; the mask has one bit per byte, so
    // the count needs no division.
    if (maskLow != 0) return p + __builtin_ctz(maskLow);
    // The high mask cannot be 0 here, which __builtin_ctz requires.
    return p + 32 + __builtin_ctz(static_cast<uint32_t>(_mm256_movemask_epi8(hitHigh)));
  }
  return FindEitherPortably(p, end, a, b);
}
#endif

}  // namespace

const char* FindEitherFar(const char* p, const char* end, char a, char b) {
#if defined(__GNUC__) && defined(__x86_64__)
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2) return FindEitherAvx2(p, end, a, b);
#endif
  return FindEitherPortably(p, end, a, b);
}

}  // namespace dos
