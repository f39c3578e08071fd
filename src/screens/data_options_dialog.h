// The data options of this platform (RepeatTemplate, PassSeparator,
// SkipHeader, DataEncoding, QuoteStyle): a dialog of their own, reached
// with F2 from the job settings and the defaults dialogs, so that no dialog
// of DOS changes its layout.
#pragma once
#include "kit/backend/event.h"
#include "merge/configuration.h"
#include "merge/job_settings.h"

namespace screens {

inline constexpr kit::Key kDataOptionsKey = kit::Key::kF2;
inline constexpr int kCmdDataOptions = 204;

// Ok puts the options into the record; Esc or Cancel asks "Save changes?"
// when something was changed.
void DataOptionsDialog(merge::JobSettingsRecord& job);
void DataOptionsDialog(merge::ConfigurationRecord& defaults);

// Whether two records differ in the data options.
template <class Record>
bool DataOptionsDiffer(const Record& a, const Record& b) {
  return a.RepeatTemplate != b.RepeatTemplate || a.PassSeparator != b.PassSeparator ||
         a.SkipHeader != b.SkipHeader || a.Encoding != b.Encoding || a.Quotes != b.Quotes;
}

}  // namespace screens
