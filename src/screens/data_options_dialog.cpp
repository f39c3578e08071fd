/*
 * Edits the data options of a job or of the defaults through one dialog. Edit copies the five
 * options out of the record into a DataOptions, lets the dialog change that, and copies them back.
 * Nothing is written to a file here: the save step is null, and the record changes in memory.
 */
#include "screens/data_options_dialog.h"

#include <string>

#include "screens/settings_dialog_builder.h"

namespace screens {
namespace {

// What the dialog edits: the two choices as yes-or-no fields.
struct DataOptions {
  // Edit fills these members by position, so their order must match its list. Three of them in a
  // row are bools, and swapping two would still compile.
  bool RepeatTemplate = false;
  std::string PassSeparator;
  bool SkipHeader = false;
  bool Utf8 = false;
  bool StandardQuotes = false;
};

const SettingsLayout<DataOptions>& DataOptionsLayout() {
  using D = DataOptions;
  static const SettingsLayout<D> layout{
      .interior = {11, 7, 70, 18},
      .title = " Data Options ",
      .helpIndex = 15,
      .fatalWhenNotCreated = false,
      .rows = {
          {.row = 2, .label = "&Repeat Template.....:", .kind = RowKind::kYesNo, .width = 1, .limit = 1,
           .upper = false, .member = &D::RepeatTemplate},
          {.row = 3, .label = "Pass &Separator......:", .kind = RowKind::kText, .width = 30, .limit = 80,
           .upper = false, .member = &D::PassSeparator},
          {.row = 4, .label = "Skip &Header.........:", .kind = RowKind::kYesNo, .width = 1, .limit = 1,
           .upper = false, .member = &D::SkipHeader},
          {.row = 6, .label = "&UTF-8 Data..........:", .kind = RowKind::kYesNo, .width = 1, .limit = 1,
           .upper = false, .member = &D::Utf8},
          {.row = 7, .label = "Spreadsheet &Quotes..:", .kind = RowKind::kYesNo, .width = 1, .limit = 1,
           .upper = false, .member = &D::StandardQuotes},
      }};
  return layout;
}

// Serves both record types, which need the same five member names but share no base here.
template <class Record>
void Edit(Record& record) {
  DataOptions options{record.RepeatTemplate, record.PassSeparator, record.SkipHeader,
                      record.Encoding == merge::DataEncoding::kUtf8, record.Quotes == merge::QuoteStyle::kStandard};
  // Left without Ok, the options come back as they went in.
  RunSettingsDialog(DataOptionsLayout(), options, nullptr);
  record.RepeatTemplate = options.RepeatTemplate;
  record.PassSeparator = options.PassSeparator;
  record.SkipHeader = options.SkipHeader;
  // A yes-or-no field carries two states, so an encoding other than kUtf8 comes back as kCp437,
  // and a quote style other than kStandard as kDos.
  record.Encoding = options.Utf8 ? merge::DataEncoding::kUtf8 : merge::DataEncoding::kCp437;
  record.Quotes = options.StandardQuotes ? merge::QuoteStyle::kStandard : merge::QuoteStyle::kDos;
}

}  // namespace

void DataOptionsDialog(merge::JobSettingsRecord& job) { Edit(job); }
void DataOptionsDialog(merge::ConfigurationRecord& defaults) { Edit(defaults); }

}  // namespace screens
