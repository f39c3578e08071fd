/*
 * Hands a merge's notices and refusals to an OK box and a run-ending error to dos::RuntimeError,
 * keeping no state.
 */
#include "screens/box_reporter.h"

#include "dialogs/message_box.h"
#include "dos/errors.h"

namespace screens {

void BoxReporter::Tell(const std::string& title, const std::string& text) { dialogs::OkBox(title, text); }

void BoxReporter::Refuse(const std::string& text) { dialogs::OkBox(" Error! ", text); }

void BoxReporter::EndRun(dos::ErrorCode code, const std::string& dosName) { dos::RuntimeError(code, dosName); }

}  // namespace screens
