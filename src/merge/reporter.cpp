/*
 * Reports a failed close through Tell, which returns, leaving the caller to decide.
 */
#include "merge/reporter.h"

#include "dos/errors.h"

namespace merge {

bool ReportClose(dos::ErrorCode error, Reporter& reporter) {
  if (error == dos::kOk) return true;
  reporter.Tell(" Error! ", "Attempt to close file failed!");
  return false;
}

}  // namespace merge
