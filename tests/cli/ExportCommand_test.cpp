// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "cli/CliFixture.h"
#include "formats/FileFormats.h"
#include "support/RealData.h"

namespace tivane {
namespace {

using testing::RunCli;
using testing::TempFolder;

// Exports a VDR channel list in several formats and checks the result as text, by reading it back,
// or by letting an installed VDR load it. This list is the shared input: a TV and a radio service
// on DVB-S at 19.2E, and an HD service on DVB-S2 (S1 in its parameters) at 13.0E. The last one
// appears in an export only with --include-dvbs2, so its presence or absence shows whether that
// option worked. `RealExport` repeats the VDR checks on larger lists from the real data folder.
constexpr const char* kChannels =
    "Tivane Eins;Tivane:11494:hC34M2O0S0:S19.2E:22000:101=2:103=deu:0:0:28006:1:1101:0\n"
    "Radio Sieben;Tivane:12188:VC34M2O0S0:S19.2E:27500:0:201=deu:0:0:12007:1:1089:0\n"
    "Tivane HD;Tivane:11700:hC23M5O35S1:S13.0E:27500:301=27:302=deu:0:0:1201:1:1001:0\n";

TEST(ExportCommand, WritesTheMergedInputsAsVdrOrSatellitesXml) {
  TempFolder folder;
  const std::string list = folder.Write("channels.conf", kChannels);
  const std::string vdr = folder.File("out.conf");
  auto r = RunCli({"export", list, "--format", "vdr", "-o", vdr});
  EXPECT_EQ(r.status, 0) << r.err;
  // Lines are written from the loaded database, not copied: hC34M2O0S0 comes back as HS0 and
  // 103=deu as 103. Without --include-dvbs2 the HD line is missing.
  EXPECT_EQ(testing::ReadTestFile(vdr),
            "Tivane Eins;Tivane:11494:HS0:S19.2E:22000:101=2:103:0:0:28006:1:1101:0\n"
            "Radio Sieben;Tivane:12188:VS0:S19.2E:27500:0:201:0:0:12007:1:1089:0\n");

  const std::string xml = folder.File("satellites.xml");
  r = RunCli({"export", list, "--include-dvbs2", "--format", "satellites-xml", "-o", xml});
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string text = testing::ReadTestFile(xml);
  EXPECT_NE(text.find("<sat name=\"19.2E\" flags=\"0\" position=\"192\">"), std::string::npos);
  EXPECT_NE(text.find("<sat name=\"13.0E\" flags=\"0\" position=\"130\">"), std::string::npos);
  // Units change by a factor of 1000: 11494 MHz becomes 11494000 kHz, and 22000 kilosymbols become
  // 22000000 symbols per second.
  EXPECT_NE(text.find("frequency=\"11494000\" symbol_rate=\"22000000\" polarization=\"0\""),
            std::string::npos);
  // System 1 is DVB-S2 and modulation 2 is 8PSK. The code rate 2/3 of the input is not carried
  // over: `fec_inner` is 0, which leaves it to the tuner.
  EXPECT_NE(text.find("<transponder frequency=\"11700000\" symbol_rate=\"27500000\" "
                      "polarization=\"0\" fec_inner=\"0\" system=\"1\" modulation=\"2\" "
                      "rolloff=\"0\"/>"),
            std::string::npos)
      << text;
}

// VDR itself, when installed, loads what the export wrote: it names a line it cannot parse
// ("error while reading") and otherwise stops only for want of a DVB device.
void ExpectVdrLoads(const std::string& channels) {
  constexpr const char* kVdr = "/usr/bin/vdr";
  // GTEST_SKIP and the assertion below return from this function alone, not from the test that
  // called it. Callers therefore make this their last statement, so nothing runs after a skip.
  if (access(kVdr, X_OK) != 0) GTEST_SKIP() << "VDR is not installed (" << kVdr << ")";
  TempFolder folder;
  const std::string config = folder.File("config");
  ASSERT_EQ(mkdir(config.c_str(), 0700), 0);
  (void)folder.Write("config/sources.conf", "S13.0E  Hot Bird\nS19.2E  Astra 1\nS0.8W   Thor\n");
  (void)folder.Write("config/channels.conf", channels);
  // Passed with -u so that VDR keeps running as the current user instead of switching to its
  // default one. A user id without a passwd entry makes getpwuid return null, and root is used
  // then.
  const std::string user = getpwuid(geteuid()) ? getpwuid(geteuid())->pw_name : "root";
  // -D- keeps VDR off any DVB card, so it stops in the same way on a machine that has one. -p 0
  // turns its SVDRP port off, which avoids a clash with a VDR already running.
  const auto r = testing::RunProgram(
      kVdr, {"-c", config, "--cachedir=" + folder.Path(), "-v", folder.Path(), "-D-", "-p", "0",
             "--no-kbd", "-E-", "-u", user, "-l", "0"});
  EXPECT_EQ(r.err.find("error while reading"), std::string::npos) << r.err;
  // Needed beside the check above: a VDR that gave up before reading the channels would not report
  // a reading error either.
  EXPECT_NE(r.err.find("no primary device"), std::string::npos) << r.err;
}

TEST(ExportCommand, VdrLoadsTheWrittenChannels) {
  TempFolder folder;
  const std::string list = folder.Write("channels.conf", kChannels);
  const std::string vdr = folder.File("out.conf");
  ASSERT_EQ(RunCli({"export", list, "--include-dvbs2", "--format", "vdr", "-o", vdr}).status, 0);
  // The text is passed, not the path, because the helper writes its own copy under the name VDR
  // expects in its configuration folder.
  ExpectVdrLoads(testing::ReadTestFile(vdr));
}

class RealExport : public testing::RealDataTest {};

TEST_F(RealExport, VdrLoadsTheWholeChannelList) {
  TempFolder folder;
  const std::string vdr = folder.File("out.conf");
  ASSERT_EQ(RunCli({"export", testing::RealDataPath("vdr/channels.conf"), "--include-dvbs2",
                    "--format", "vdr", "-o", vdr})
                .status,
            0);
  ExpectVdrLoads(testing::ReadTestFile(vdr));
}

// The SatcoDX list's 15 services without a name are not lost as group separators.
TEST_F(RealExport, NoSilvaServiceBecomesAGroupSeparator) {
  TempFolder folder;
  const std::string out = folder.File("a.conf");
  const auto r = RunCli({"export", testing::RealDataPath("sdx/silva_schneider_astra192E_v103.sdx"),
                         "--services-without-pids", "--format", "vdr", "-o", out});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string text = testing::ReadTestFile(out);
  // In channels.conf a line that starts with a colon is a group separator, which is what an empty
  // name would produce. The first line has no newline before it, so it gets its own check below.
  EXPECT_EQ(text.find("\n:"), std::string::npos);
  EXPECT_NE(text[0], ':');
  EXPECT_NE(r.err.find(out + ": 15 programs without a name written as \"Service N\""),
            std::string::npos)
      << r.err;
  // The file must have 948 + 160 = 1108 lines, which would catch nameless services that were
  // dropped instead of renamed.
  EXPECT_EQ(static_cast<int>(std::count(text.begin(), text.end(), '\n')), 948 + 160);
}

TEST(ExportCommand, WritesAPageForTheCustomerAndASheetForASpreadsheet) {
  TempFolder folder;
  const std::string list = folder.Write("channels.conf", kChannels);
  const std::string html = folder.File("list.html");
  auto r = RunCli({"export", list, "--format", "html", "-o", html});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string page = testing::ReadTestFile(html);
  EXPECT_NE(page.find("<h1>Channel list</h1>"), std::string::npos);
  // These counts leave the DVB-S2 service out; with it there would be 2 satellites, 3 transponders
  // and 2 TV programs. The singular and plural forms are checked too.
  EXPECT_NE(page.find("1 satellite, 2 transponders, 1 TV program, 1 radio program"),
            std::string::npos);
  EXPECT_NE(page.find("<td>Tivane Eins</td>"), std::string::npos);

  const std::string csv = folder.File("list.csv");
  r = RunCli({"export", list, "--format", "csv", "-o", csv});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string sheet = testing::ReadTestFile(csv);
  // Skips the heading row and compares the rest exactly, CRLF line ends included. 8191 is the null
  // PID and fills the places without a stream: the radio row has it where the TV row has video PID
  // 101.
  EXPECT_EQ(sheet.substr(sheet.find("\r\n") + 2),
            "19.2E,11494,H,28006,1,Tivane Eins,TV,0,0,0,0,0,0,0,0,0,0,0,101,103,101,8191,8191,"
            "8191,22000,19.2E\r\n"
            "19.2E,12188,V,12007,1,Radio Sieben,radio,0,0,0,0,0,0,0,0,0,0,0,8191,201,8191,8191,"
            "8191,8191,27500,19.2E\r\n");
  // The sheet is a list the command line reads like any other.
  r = RunCli({"info", csv});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("kind: csv"), std::string::npos);
}

TEST(ExportCommand, UsageErrorsAndUnreadableInputs) {
  TempFolder folder;
  const std::string list = folder.Write("channels.conf", kChannels);
  const std::string out = folder.File("out");
  // In turn: no format, an unknown format, no output, no input, and a --sat position without its E
  // or W. The case without a format must stay first, because `usage.front()` is run again below.
  const std::vector<std::vector<std::string>> usage = {
      {"export", list, "-o", out},
      {"export", list, "--format", "xls", "-o", out},
      {"export", list, "--format", "vdr"},
      {"export", "--format", "vdr", "-o", out},
      {"export", list, "--format", "vdr", "-o", out, "--sat", "19.2"},
  };
  for (const auto& args : usage) {
    const auto r = RunCli(args);
    EXPECT_EQ(r.status, 2) << args.back();
    EXPECT_NE(r.err.find("usage: tivane-cli export INPUT... --format vdr|satellites-xml|html|csv -o OUT"),
              std::string::npos);
  }
  // A missing format names every format that writes, and so does the usage line.
  const auto noFormat = RunCli(usage.front());
  const std::string usageLine = noFormat.err.substr(noFormat.err.find("usage: "));
  // Going through the registered formats makes this test fail when a new writing format is left
  // out of either the error message or the usage line.
  for (const FileFormat* format : WritingFormats()) {
    const std::string name = format->Name();
    const size_t at = noFormat.err.find("--format " + name);
    ASSERT_NE(at, std::string::npos) << name;
    // "--format " has 9 characters, so this looks at the character right after the name. A space
    // or comma there shows that the whole name was matched, not the start of a longer one.
    EXPECT_NE(std::string(" ,").find(noFormat.err[at + 9 + name.size()]), std::string::npos) << name;
    EXPECT_NE(usageLine.find(name), std::string::npos) << name;
  }
  const auto missing = RunCli({"export", folder.File("none"), "--format", "vdr", "-o", out});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "tivane-cli: cannot open " + folder.File("none") + ": No such file or directory\n");
}

}  // namespace
}  // namespace tivane
