/* A reference merge in plain C for the benchmark: what a careful C program
 * does for a job with the default settings (markers * and #, blank padding,
 * one value per data line, no pre- or post-file code). Its output is
 * byte-identical to tamlet's for such a job: runs of markers filled with the
 * next value, @codes@ passed through, a run at the very end filled, Ctrl-Z
 * ending either file, data lines ending at CR, CR LF or LF and cut to 255.
 *
 * With -r, the job of RepeatTemplate=TRUE and UseDelimitedFile=TRUE: the
 * template, held whole, is merged once per record of the data file, each
 * pass taking its values from one record (fields split at commas, fields
 * the record lacks empty, empty lines no records). For data without quotes.
 *
 * Usage: ref-merge [-r] TEMPLATE DATA > OUTPUT
 */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

enum { kBlock = 64 * 1024, kMaxValue = 255, kCtrlZ = 26 };

static void Fail(const char* what) {
  fprintf(stderr, "ref-merge: %s: %s\n", what, strerror(errno));
  exit(1);
}

/* ---- output: one fixed buffer, written when full ---- */
static char out[kBlock];
static size_t used;

static void Drain(void) {
  size_t done = 0;
  while (done < used) {
    ssize_t n = write(1, out + done, used - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) Fail("write");
    done += (size_t)n;
  }
  used = 0;
}

static void PutSlowly(const char* p, size_t n) {
  while (n > 0) {
    if (used == kBlock) Drain();
    size_t k = kBlock - used < n ? kBlock - used : n;
    memcpy(out + used, p, k);
    used += k;
    p += k;
    n -= k;
  }
}

static inline void Put(const char* p, size_t n) {
  if (n <= kBlock - used) {
    memcpy(out + used, p, n);
    used += n;
  } else {
    PutSlowly(p, n);
  }
}

static void FillSlowly(char c, size_t n) {
  while (n > 0) {
    if (used == kBlock) Drain();
    size_t k = kBlock - used < n ? kBlock - used : n;
    memset(out + used, c, k);
    used += k;
    n -= k;
  }
}

static inline void Fill(char c, size_t n) {
  if (n <= kBlock - used) {
    memset(out + used, c, n);
    used += n;
  } else {
    FillSlowly(c, n);
  }
}

/* The first a or b in [p, end), or end: 16 bytes at a time. */
static inline const char* FindEither(const char* p, const char* end, char a, char b) {
#ifdef __SSE2__
  const __m128i va = _mm_set1_epi8(a), vb = _mm_set1_epi8(b);
  for (; end - p >= 16; p += 16) {
    __m128i v = _mm_loadu_si128((const __m128i*)p);
    int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, va), _mm_cmpeq_epi8(v, vb)));
    if (mask != 0) return p + __builtin_ctz((unsigned)mask);
  }
#endif
  while (p < end && *p != a && *p != b) ++p;
  return p;
}

/* ---- input: blocks up to a Ctrl-Z ---- */
typedef struct {
  int fd;
  char buf[kBlock];
  size_t pos, end;
  int done; /* no more bytes to read */
} Input;

static size_t ReadBlock(Input* in, char* at, size_t room) {
  if (in->done) return 0;
  ssize_t n;
  do n = read(in->fd, at, room); while (n < 0 && errno == EINTR);
  if (n < 0) Fail("read");
  if (n == 0) in->done = 1;
  char* z = memchr(at, kCtrlZ, (size_t)n);
  if (z) {
    n = z - at;
    in->done = 1;
  }
  return (size_t)n;
}

/* ---- data values: views into the block, a copy only across its end ---- */
static Input data;
static char carry[kMaxValue];

static const char* FindLineEnd(const char* p, const char* end) { return FindEither(p, end, '\r', '\n'); }

/* The next line of the data file (empty at its end). */
static const char* NextValue(size_t* length) {
  Input* in = &data;
  const char* start = in->buf + in->pos;
  const char* stop = in->buf + in->end;
  const char* brk = FindLineEnd(start, stop);
  if (brk < stop && !(*brk == '\r' && brk + 1 == stop)) {
    *length = (size_t)(brk - start) < kMaxValue ? (size_t)(brk - start) : kMaxValue;
    in->pos = (size_t)(brk - in->buf) + 1;
    if (*brk == '\r' && in->buf[in->pos] == '\n') ++in->pos;
    return start;
  }
  /* The line goes on past the block (or ends the file): copy what is kept. */
  size_t kept = 0;
  for (;;) {
    if (in->pos == in->end) {
      in->pos = 0;
      in->end = ReadBlock(in, in->buf, kBlock);
      if (in->end == 0) break;
    }
    start = in->buf + in->pos;
    stop = in->buf + in->end;
    brk = FindLineEnd(start, stop);
    size_t n = (size_t)(brk - start);
    if (kept < kMaxValue) {
      size_t k = kMaxValue - kept < n ? kMaxValue - kept : n;
      memcpy(carry + kept, start, k);
      kept += k;
    }
    in->pos += n;
    if (brk < stop) {
      ++in->pos;
      if (*brk == '\r') {
        if (in->pos == in->end) {
          in->pos = 0;
          in->end = ReadBlock(in, in->buf, kBlock);
        }
        if (in->pos < in->end && in->buf[in->pos] == '\n') ++in->pos;
      }
      break;
    }
  }
  *length = kept;
  return carry;
}

/* ---- fields ---- */
static void WriteField(const char* v, size_t n, size_t width, int numeric) {
  const char* at;
  while ((at = memchr(v, '@', n)) != NULL) {
    const char* close = memchr(at + 1, '@', n - (size_t)(at + 1 - v));
    if (close == NULL) break; /* an odd last @ is an ordinary character */
    size_t prefix = (size_t)(at - v);
    Put(v, prefix);
    width = prefix < width ? width - prefix : 0;
    Put(at, (size_t)(close - at) + 1);
    n -= (size_t)(close + 1 - v);
    v = close + 1;
  }
  if (n >= width) {
    Put(numeric ? v + n - width : v, width);
  } else if (numeric) {
    Fill(' ', width - n);
    Put(v, n);
  } else {
    Put(v, n);
    Fill(' ', width - n);
  }
}

static Input templ;

/* -r: the record of the pass and where its next field starts. */
static int repeat;
static const char* record;
static size_t recordLeft;
static int recordOpen;

static const char* NextRecordField(size_t* length) {
  if (!recordOpen) {
    *length = 0;
    return record;
  }
  const char* start = record;
  const char* comma = memchr(record, ',', recordLeft);
  size_t n = comma ? (size_t)(comma - record) : recordLeft;
  *length = n;
  if (comma) {
    record = comma + 1;
    recordLeft -= n + 1;
  } else {
    recordOpen = 0;
  }
  return start;
}

static void Field(size_t width, int numeric) {
  size_t n;
  const char* v = repeat ? NextRecordField(&n) : NextValue(&n);
  WriteField(v, n, width, numeric);
}

/* The next record that holds something: 0 at the end of the data. */
static int StartRecord(void) {
  for (;;) {
    if (data.pos == data.end && data.done) return 0;
    if (data.pos == data.end) {
      data.pos = 0;
      data.end = ReadBlock(&data, data.buf, kBlock);
      if (data.end == 0) return 0;
    }
    size_t n;
    record = NextValue(&n);
    if (n == 0) continue;
    recordLeft = n;
    recordOpen = 1;
    return 1;
  }
}

/* One pass over a template held whole. */
static void MergeHeld(const char* p, const char* end) {
  for (;;) {
    const char* m = FindEither(p, end, '*', '#');
    Put(p, (size_t)(m - p));
    if (m == end) return;
    int numeric = *m == '#';
    p = m + 1;
    while (p < end && (*p == '*' || *p == '#')) ++p;
    Field((size_t)(p - m), numeric);
  }
}

static int Repeat(void) {
  static char held[kBlock];
  size_t n = ReadBlock(&templ, held, kBlock);
  while (StartRecord()) MergeHeld(held, held + n);
  Drain();
  return 0;
}

int main(int argc, char** argv) {
  if (argc == 4 && strcmp(argv[1], "-r") == 0) {
    repeat = 1;
    ++argv;
    --argc;
  }
  if (argc != 3) {
    fprintf(stderr, "usage: ref-merge [-r] TEMPLATE DATA > OUTPUT\n");
    return 2;
  }
  if ((templ.fd = open(argv[1], O_RDONLY)) < 0) Fail(argv[1]);
  if ((data.fd = open(argv[2], O_RDONLY)) < 0) Fail(argv[2]);
  if (repeat) return Repeat();
  size_t width = 0; /* of the run in progress, 0 when none */
  int numeric = 0;
  for (;;) {
    size_t n = ReadBlock(&templ, templ.buf, kBlock);
    if (n == 0) break;
    const char* p = templ.buf;
    const char* end = p + n;
    if (width > 0) { /* a run that went on from the last block */
      while (p < end && (*p == '*' || *p == '#')) ++p, ++width;
      if (p == end) continue;
      Field(width, numeric);
      width = 0;
    }
    for (;;) {
      const char* m = FindEither(p, end, '*', '#');
      Put(p, (size_t)(m - p));
      if (m == end) break;
      numeric = *m == '#';
      p = m + 1;
      while (p < end && (*p == '*' || *p == '#')) ++p;
      width = (size_t)(p - m);
      if (p == end) break;
      Field(width, numeric);
      width = 0;
    }
  }
  if (width > 0) Field(width, numeric);
  Drain();
  return 0;
}
