// Settings dialogs as tables: one row per control, bound to a field of a
// record through a member pointer. One builder serves every table.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "kit/dialog_controls.h"
#include "kit/modal_dialog.h"

namespace screens {

enum class RowKind {
  kText,      // string field: `width` shown, `limit` characters at most
  kChar,      // one character
  kCheckBox,  // the "Use Delimited File" box
  kYesNo,     // Y or N
  kNumber,    // digits, 0 to `limit`
};

template <class Record>
struct RecordRow {
  using Member = std::variant<std::string Record::*, char Record::*, bool Record::*,
                              uint16_t Record::*>;
  int row;
  const char* label;
  RowKind kind;
  int width;
  int limit;
  bool upper;
  Member member;
};

// Where a table's labels and fields start.
struct RowColumns {
  int label;
  int field;
};

inline constexpr int kCheckBoxColumn = 23;
inline constexpr int kCheckBoxWidth = 29;
inline constexpr const char* kCheckBoxLabel = "Use Delimited File";

// Adds one control per row, bound to `record`, in table order; answers the
// control index of each row.
template <class Record>
std::vector<int> AddRecordRows(kit::Dialog& dialog, const std::vector<RecordRow<Record>>& rows,
                               Record& record, RowColumns columns, int helpIndex) {
  std::vector<int> indexes;
  for (const RecordRow<Record>& r : rows) {
    const kit::Prompt prompt{r.label, r.row, columns.label};
    std::unique_ptr<kit::Control> control;
    switch (r.kind) {
      case RowKind::kText:
        control = std::make_unique<kit::StringField>(
            prompt, r.row, columns.field, r.width, r.limit, r.upper ? '!' : 'X',
            &(record.*std::get<std::string Record::*>(r.member)), helpIndex);
        break;
      case RowKind::kChar:
        control = std::make_unique<kit::CharField>(
            prompt, r.row, columns.field, r.upper,
            reinterpret_cast<uint8_t*>(&(record.*std::get<char Record::*>(r.member))), helpIndex);
        break;
      case RowKind::kCheckBox:
        control = std::make_unique<kit::CheckBoxGroup>(
            prompt, r.row, kCheckBoxColumn, kCheckBoxWidth,
            std::vector<std::string>{kCheckBoxLabel},
            std::vector<bool*>{&(record.*std::get<bool Record::*>(r.member))}, helpIndex);
        break;
      case RowKind::kYesNo:
        control = std::make_unique<kit::YesNoField>(
            prompt, r.row, columns.field, &(record.*std::get<bool Record::*>(r.member)),
            helpIndex);
        break;
      case RowKind::kNumber:
        control = std::make_unique<kit::NumberField>(
            prompt, r.row, columns.field, r.width, 0, r.limit,
            &(record.*std::get<uint16_t Record::*>(r.member)), helpIndex);
        break;
    }
    indexes.push_back(dialog.Add(std::move(control)));
  }
  return indexes;
}

// True when `a` and `b` differ in a field that one of the rows edits.
template <class Record>
bool RowsDiffer(const std::vector<RecordRow<Record>>& rows, const Record& a, const Record& b) {
  for (const RecordRow<Record>& r : rows) {
    const bool differs =
        std::visit([&](auto member) { return a.*member != b.*member; }, r.member);
    if (differs) return true;
  }
  return false;
}

// The control index of the row bound to `member`, or -1.
template <class Record, class Field>
int RowIndexOf(const std::vector<RecordRow<Record>>& rows, const std::vector<int>& indexes,
               Field Record::*member) {
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto* m = std::get_if<Field Record::*>(&rows[i].member);
    if (m != nullptr && *m == member) return indexes[i];
  }
  return -1;
}

}  // namespace screens
