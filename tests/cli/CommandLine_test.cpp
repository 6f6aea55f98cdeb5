// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandLine.h"

#include <gtest/gtest.h>

#include "cli/CliFixture.h"
#include "support/SdxBuilder.h"

namespace tivane {
namespace {

using testing::RunCli;

// Checks how the command line is read, both through whole RunCli calls and by calling
// cli::ParseCommandArgs with a made-up command named "try". The parser's result steers everything:
// an empty optional means the command may go on with the filled ParsedArgs, while a value is the
// exit status to stop with. ParseTry folds the two into one int for the tests. The rest covers
// help, quiet mode, the wording of usage errors and the top-level words.
TEST(CommandHelp, EveryCommandPrintsItsOwnUsage) {
  for (const cli::Command& c : cli::Commands()) {
    for (const char* flag : {"--help", "-h"}) {
      SCOPED_TRACE(std::string(c.name) + " " + flag);
      // Anywhere among the arguments, even with others that would be wrong.
      const auto r = RunCli({c.name, "x", flag, "--port"});
      EXPECT_EQ(r.status, 0);
      // rfind with position 0 can match at the very start alone, so this demands that the output
      // begins with the usage line.
      EXPECT_EQ(r.out.rfind(std::string("usage: ") + c.usage + "\n", 0), 0u) << r.out;
      EXPECT_NE(r.out.find(std::string("e.g. ") + c.example + "\n"), std::string::npos);
      EXPECT_EQ(r.err, "");
    }
  }
}

int ParseTry(const std::vector<std::string>& args, cli::ParsedArgs& parsed, std::string& err) {
  static const cli::Command command = {"try", "tivane-cli try [-o FILE] [--flag] ARGS", "", "",
                                       nullptr};
  testing::MemoryStream out, errors;
  cli::Console io{out.File(), errors.File()};
  const std::optional<int> status = cli::ParseCommandArgs(
      command, args, {{"-o", true}, {"--value", true}, {"--flag", false}}, parsed, io);
  // A memory stream's buffer and size are dependable once the stream is flushed or closed, so the
  // text is taken through Close.
  err = errors.Close();
  // -1 stands for "no exit status, carry on", which no expected status here uses; a usage error
  // comes back as 2.
  return status.value_or(-1);
}

TEST(CommandLine, OptionsAndOperandsInAnyOrder) {
  cli::ParsedArgs parsed;
  std::string err;
  // The value -5 is joined with "=", so its leading dash is not taken for an option. The operands
  // a, b and c keep their order although options stand between them.
  EXPECT_EQ(ParseTry({"a", "-o", "out", "b", "--flag", "--value=-5", "c"}, parsed, err), -1) << err;
  EXPECT_EQ(parsed.operands, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(parsed.Value("-o"), "out");
  EXPECT_EQ(parsed.Value("--value"), "-5");
  EXPECT_TRUE(parsed.Has("--flag"));
  EXPECT_FALSE(cli::ParsedArgs{}.Has("--flag"));
}

TEST(CommandLine, OutputIsAlsoSpelledLongAndEveryCommandTakesQuiet) {
  struct Case {
    std::vector<std::string> args;
    // An empty optional means -o was not given at all, which differs from an empty value.
    std::optional<std::string> out;
    bool quiet;
  };
  const Case cases[] = {
      {{"a", "--output", "x"}, "x", false},
      {{"a", "--output=x", "-q"}, "x", true},
      {{"--quiet", "a", "-o", "x"}, "x", true},
      {{"a"}, std::nullopt, false},
  };
  for (const Case& c : cases) {
    cli::ParsedArgs parsed;
    std::string err;
    testing::MemoryStream out, errors;
    // The parser reports quiet through the console rather than through ParsedArgs, so this test
    // needs its own Console and cannot use ParseTry, which hides it.
    cli::Console io{out.File(), errors.File()};
    static const cli::Command command = {"try", "tivane-cli try [-o FILE]", "", "", nullptr};
    EXPECT_FALSE(cli::ParseCommandArgs(command, c.args, {{"-o", true}}, parsed, io).has_value())
        << errors.Close();
    EXPECT_EQ(parsed.Value("-o"), c.out);
    EXPECT_EQ(io.quiet, c.quiet);
  }
  cli::ParsedArgs parsed;
  std::string err;
  // Both spellings count as the one option -o, so mixing them is a repeat and the message names
  // the short form.
  EXPECT_EQ(ParseTry({"-o", "1", "--output", "2"}, parsed, err), 2);
  EXPECT_NE(err.find("-o is given twice"), std::string::npos) << err;
}

// -q silences what a job read and wrote; what went wrong still prints.
TEST(CommandLine, QuietKeepsFailuresAndDropsSummaries) {
  testing::TempFolder folder;
  const std::string list = folder.Write("in.sdx", testing::SdxFileText({{}}, "\n"));
  const std::string out = folder.File("out.DBM");
  const auto loud = RunCli({"convert", list, "-o", out});
  EXPECT_EQ(loud.status, 0);
  EXPECT_NE(loud.err.find("1 records read"), std::string::npos) << loud.err;
  const auto quiet = RunCli({"convert", list, "-o", out, "-q"});
  EXPECT_EQ(quiet.status, 0);
  EXPECT_EQ(quiet.err, "");
  // The same -q that emptied stderr above must leave this message whole, and the status is 1
  // because the job failed, not its usage.
  const auto failed = RunCli({"convert", folder.File("none.DBM"), "-q", "-o", out});
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.err, "tivane-cli: cannot open " + folder.File("none.DBM") +
                            ": No such file or directory\n");
}

TEST(CommandLine, UsageErrorsSayWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    std::string what;
  };
  // An option declared without a value does not accept one: "--flag=3" is reported as an unknown
  // option, with the whole word quoted.
  const Case cases[] = {
      {{"a", "--bogus"}, "unknown option --bogus"},
      {{"-x", "a"}, "unknown option -x"},
      {{"a", "-o"}, "-o needs a value"},
      {{"a", "--value"}, "--value needs a value"},
      {{"-o", "1", "a", "-o", "2"}, "-o is given twice"},
      {{"--flag", "--flag"}, "--flag is given twice"},
      {{"--flag=3"}, "unknown option --flag=3"},
  };
  for (const Case& c : cases) {
    cli::ParsedArgs parsed;
    std::string err;
    EXPECT_EQ(ParseTry(c.args, parsed, err), 2) << c.what;
    // The full text is compared, which fixes the order: the reason first, then the usage line,
    // then the example line.
    EXPECT_EQ(err, "tivane-cli try: " + c.what + "\nusage: tivane-cli try [-o FILE] [--flag] ARGS\n"
                   "e.g. \n");
  }
}

TEST(Cli, TopLevelWords) {
  EXPECT_EQ(RunCli({"--version"}).out, "tivane 1.0.8\n");
  const auto none = RunCli({});
  // Calling without a command is an error, so the usage text goes to stderr with status 2, whereas
  // --help prints to stdout with 0.
  EXPECT_EQ(none.status, 2);
  EXPECT_NE(none.err.find("Usage: tivane-cli COMMAND"), std::string::npos);
  const auto unknown = RunCli({"frobnicate"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.err, "tivane-cli: unknown command 'frobnicate' (see tivane-cli --help)\n");
  // The program is the library behind a thin main.
  const auto program = testing::RunCliProgram({"info", "--help"});
  EXPECT_EQ(program.status, 0);
  EXPECT_EQ(program.out.rfind("usage: tivane-cli info FILE [--json]\n", 0), 0u);
}

}  // namespace
}  // namespace tivane
