// DOS attribute bytes of DOS names. Every operation answers a DOS error
// number (0 = success).
#pragma once
#include <sys/stat.h>

#include <cstdint>
#include <string>

#include "dos/errors.h"

namespace dos {

enum Attribute : uint8_t {
  kAttrReadOnly = 0x01,
  kAttrHidden = 0x02,
  kAttrSystem = 0x04,
  kAttrVolume = 0x08,
  kAttrDirectory = 0x10,
  kAttrArchive = 0x20,
};

[[nodiscard]] ErrorCode GetAttributes(const std::string& dosName, uint8_t* attr);
[[nodiscard]] ErrorCode SetAttributes(const std::string& dosName, uint8_t attr);  // directory/volume bits ignored

// Inside the layer: gives the host entry the whole attribute byte, read-only
// as the owner write bit, the rest through UpdateDosBits.
[[nodiscard]] ErrorCode SetHostAttributes(const std::string& hostPath, struct stat st, uint8_t attr);

}  // namespace dos
