/*
 * Turns argv into a CommandLine in two stages. The first walks the arguments once, records options
 * as they come and sets the operands aside; the second, in Finish, decides what the operands mean,
 * since an option such as --dos-name may follow them. A refusal is kept in the result rather than
 * printed, and ends the walk. Paths stay in the host's bytes, while job names, settings and DOS
 * names become code page 437.
 */
#include "app/options.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string_view>

#include "dos/console_text.h"
#include "dos/cp437.h"
#include "dos/path.h"

namespace app {

namespace {

bool IsDosHelpWord(const std::string& word) {
  const std::string up = dos::UpperCase(word);
  return up == "/H" || up == "/HELP" || up == "/?" || up == "?";
}

// The blank-separated words of one argument, in code page 437.
void AddWords(const char* argument, std::vector<std::string>* words) {
  const std::string text = dos::Utf8TextToCp437(argument);
  for (size_t start = 0; (start = text.find_first_not_of(' ', start)) != std::string::npos;) {
    // The last word has no blank after it, so it ends at the text's size, and the next search from
    // there ends the loop. "A  B" gives "A" and "B"; blanks alone give nothing.
    const size_t end = std::min(text.find(' ', start), text.size());
    words->push_back(text.substr(start, end - start));
    start = end;
  }
}

enum class Takes { kNothing, kValue };

struct Option {
  char shortName;  // 0: none
  std::string_view longName;
  Takes takes;
};

// Long and Short look options up here, and Set then acts on the long name. A new entry needs its
// branch in Set too, or it is accepted without effect.
constexpr Option kOptions[] = {
    {'t', "template", Takes::kValue}, {'d', "data", Takes::kValue},   {'o', "output", Takes::kValue},
    {'s', "set", Takes::kValue},      {0, "log", Takes::kNothing},    {'k', "keep-going", Takes::kNothing},
    {0, "strict", Takes::kNothing},   {0, "check", Takes::kNothing},  {0, "dos-name", Takes::kNothing},
    {0, "host-name", Takes::kNothing}, {'h', "help", Takes::kNothing}, {0, "version", Takes::kNothing},
};

// Good for one Read: the results gather in the members, and `i_` is shared so that Value can
// consume an argument the loop in Read would otherwise see next.
class Reader {
 public:
  Reader(int argc, char** argv) : argc_(argc), argv_(argv) {}

  CommandLine Read() {
    std::vector<std::string> first;
    // Split as job names are, so a quoted "/? X" still asks for help by its first word.
    if (argc_ > 1) AddWords(argv_[1], &first);
    if (!first.empty() && IsDosHelpWord(first[0])) {
      line_.action = CommandLine::Action::kHelp;
      return line_;
    }
    bool options = true;
    for (i_ = 1; i_ < argc_ && line_.action != CommandLine::Action::kRefused; ++i_) {
      const std::string_view word = argv_[i_];
      if (options && word == "--") {
        options = false;
      } else if (options && word.starts_with("--")) {
        Long(word.substr(2));
      } else if (options && word.size() > 1 && word[0] == '-') {
        Short(word.substr(1));
      } else {
        // A lone "-" lands here too, being too short for an option, as does everything after "--".
        operands_.push_back(argv_[i_]);
      }
    }
    return Finish();
  }

 private:
  void Refuse(const std::string& why) {
    // The first refusal is the one reported; later ones do not replace it.
    if (line_.action == CommandLine::Action::kRefused) return;
    line_.action = CommandLine::Action::kRefused;
    line_.refusal = why;
  }

  // The option's value: the rest of its word, or the next argument whole.
  // An empty one is none: as a name it would be the current directory.
  bool Value(std::string_view attached, bool hasAttached, const std::string& shown, std::string* value) {
    if (hasAttached) {
      value->assign(attached);
    } else if (i_ + 1 < argc_) {
      // Stepping `i_` keeps Read from taking the value as an argument of its own. The value may
      // begin with '-': "-o -k" names the output "-k", and "-o -" gives "-".
      value->assign(argv_[++i_]);
    }
    // Callers pass an empty string, so this also catches an option that is the last argument.
    if (value->empty()) {
      Refuse("option '" + shown + "' needs a value");
      return false;
    }
    return true;
  }

  void Long(std::string_view body) {
    // Only the first '=' divides: "set=A=B" is the option "set" with the value "A=B". With no '='
    // the whole body is the name.
    const size_t equals = body.find('=');
    // Any letter case, as the DOS help words.
    std::string name(body.substr(0, equals));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const Option& option : kOptions) {
      if (option.longName != name) continue;
      const std::string shown = "--" + name;
      if (option.takes == Takes::kNothing) {
        if (equals != std::string_view::npos) return Refuse("option '" + shown + "' takes no value");
        return Set(option, "");
      }
      std::string value;
      // "--output=" counts as attached but empty, so it is refused instead of taking the next
      // argument.
      if (Value(equals == std::string_view::npos ? "" : body.substr(equals + 1), equals != std::string_view::npos,
                shown, &value)) {
        Set(option, value);
      }
      return;
    }
    Refuse("unknown option '--" + dos::Utf8TextToCp437(std::string(body)) + "'");
  }

  // "-k", "-kt FILE", "-tFILE": flags may share a word with one value option at its end.
  void Short(std::string_view letters) {
    for (size_t k = 0; k < letters.size(); ++k) {
      const Option* found = nullptr;
      for (const Option& option : kOptions) {
        // -H is help too, as it always was.
        const char letter = letters[k] == 'H' ? 'h' : letters[k];
        if (option.shortName != 0 && option.shortName == letter) found = &option;
      }
      if (found == nullptr) {
        return Refuse("unknown option '-" + dos::Utf8TextToCp437(std::string(letters.substr(k, 1))) + "'");
      }
      if (found->takes == Takes::kNothing) {
        Set(*found, "");
        continue;
      }
      std::string value;
      // What follows the letter is its value, even if it looks like flags: "-kt" takes the next
      // argument as the template, but "-tk" names a template "k".
      if (Value(letters.substr(k + 1), k + 1 < letters.size(), std::string("-") + letters[k], &value)) {
        Set(*found, value);
      }
      return;
    }
  }

  // A repeated path option replaces the earlier value, while each --set is added to the list.
  void Set(const Option& option, const std::string& value) {
    const std::string_view name = option.longName;
    if (name == "template") line_.templatePath = value;
    else if (name == "data") line_.dataPath = value;
    else if (name == "output") line_.outputPath = value;
    else if (name == "set") line_.settings.push_back(dos::Utf8TextToCp437(value));
    else if (name == "log") line_.log = true;
    else if (name == "keep-going") line_.keepGoing = true;
    else if (name == "strict") line_.strict = true;
    else if (name == "check") line_.check = true;
    else if (name == "dos-name") names_ = CommandLine::Action::kDosName;
    else if (name == "host-name") names_ = CommandLine::Action::kHostName;
    else if (name == "help") help_ = true;
    else if (name == "version") version_ = true;
  }

  // The order here is the precedence: a refusal, then help or version, then name lookup, and last
  // jobs or the menu. Help therefore answers even when job names are given.
  CommandLine Finish() {
    if (line_.action == CommandLine::Action::kRefused) return line_;
    if (help_ || version_) {
      line_.action = help_ ? CommandLine::Action::kHelp : CommandLine::Action::kVersion;
      return line_;
    }
    // kMenu in `names_` means that neither lookup option was given.
    if (names_ != CommandLine::Action::kMenu) {
      line_.action = names_;
      for (const char* operand : operands_) {
        // Operands of a lookup are kept whole, blanks included, unlike job names.
        line_.names.push_back(names_ == CommandLine::Action::kDosName ? operand : dos::Utf8TextToCp437(operand));
      }
      if (line_.names.empty()) Refuse("option '--" + std::string(names_ == CommandLine::Action::kDosName ? "dos" : "host") + "-name' needs a name");
      return line_;
    }
    for (const char* operand : operands_) AddWords(operand, &line_.jobs);
    for (const std::string& setting : line_.settings) {
      // "KEY=" passes with an empty value; "KEY" and "=VALUE" are refused.
      if (setting.find('=') == std::string::npos || setting[0] == '=') {
        Refuse("'--set " + setting + "' is not KEY=VALUE");
      }
    }
    if (line_.templatePath == "-" && line_.dataPath == "-") {
      Refuse("the template and the data cannot both be standard input");
    }
    // The checks above may have refused, and the assignment below would overwrite that.
    if (line_.action == CommandLine::Action::kRefused) return line_;
    const bool anything = !line_.jobs.empty() || line_.NamesFiles() || !line_.settings.empty() || line_.check ||
                          line_.strict || line_.keepGoing || line_.log;
    // One option is enough to leave the menu: "--log" alone gives kJobs with no job names.
    line_.action = anything ? CommandLine::Action::kJobs : CommandLine::Action::kMenu;
    return line_;
  }

  int argc_;
  char** argv_;
  int i_ = 1;
  CommandLine line_;
  // Pointers into argv, not copies, so argv must outlive the reader.
  std::vector<const char*> operands_;
  CommandLine::Action names_ = CommandLine::Action::kMenu;
  bool help_ = false;
  bool version_ = false;
};

}  // namespace

CommandLine ReadCommandLine(int argc, char** argv) { return Reader(argc, argv).Read(); }

void ReportRefusal(const std::string& refusal) {
  std::fprintf(stderr, "tamlet: %s\nTry 'tamlet --help' for the command line.\n",
               dos::ConsoleText(refusal).c_str());
}

}  // namespace app
