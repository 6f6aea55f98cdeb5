// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include <algorithm>

#include "cli/CliFixture.h"
#include "formats/FileFormats.h"
#include "support/DatabaseBuilder.h"
#include "support/DbmBuilder.h"
#include "support/ImageBuilder.h"
#include "support/PipedInput.h"

namespace tivane {
namespace {

using testing::DbmBuilder;
using testing::ImageSpec;
using testing::MakeProgramSlot;
using testing::MakeSatelliteSlot;
using testing::MakeTransponderSlot;
using testing::RunCli;
using testing::TempFolder;
using testing::WriteBytes;

// Checks what `info` reports about database files: their kind, checksum state and record counts,
// as text or JSON, and how it refuses files it cannot use. `Info` composes the expected text
// report, and `SmallDbm` provides a small DBM database that several tests share. Inputs are mostly
// built in memory and written to a temporary folder, and one is piped through standard input. A
// report can come with status 1, when the checksum is wrong, whereas a refused file gives no
// report at all.
std::string Info(const std::string& kind, const std::string& checksum, int sats, int tps, int tv,
                 int radio) {
  return "kind: " + kind + "\nchecksum: " + checksum + "\nsatellites: " + std::to_string(sats) +
         "\ntransponders: " + std::to_string(tps) + "\ntv: " + std::to_string(tv) +
         "\nradio: " + std::to_string(radio) + "\n";
}

// Returns the builder, not the bytes, so that a caller can choose `Build()` or, for a wrong
// checksum, `Build(false)`. The slots have gaps on purpose: satellite 2, transponders 4 and 5,
// programs 0 and 9 must be reported as 1, 2, 1 and 1, which a count based on the highest slot
// would get wrong.
DbmBuilder SmallDbm() {
  DbmBuilder b;
  b.Satellite(2, MakeSatelliteSlot("Astra"))
      .Transponder(4, MakeTransponderSlot(2))
      .Transponder(5, MakeTransponderSlot(9))  // of no satellite: kept, nothing normalises
      .Program(0, MakeProgramSlot("TV", 2, 4))
      .Program(9, MakeProgramSlot("Radio", 2, 4, ProgramSlot::kServiceRadio));
  return b;
}

TEST(InfoCommand, DescribesEveryKind) {
  TempFolder folder;
  const ChannelDatabase db = testing::BuildDatabase(3, 5, 20);
  ChannelDatabase orphans = testing::BuildDatabase(2, 3, 6);
  // Refers to number 77, which does not exist among 2 satellites and 3 transponders. The alternate
  // image must lose this program on loading, hence `TvCount() - 1`, while the programs-only image
  // keeps it.
  orphans.AppendProgram(ProgramListKind::Tv, testing::MakeProgram(77, 0, "orphan"));
  ImageSpec badChecksum = testing::ImageSpecOf(db, ImageKind::Current);
  // Replaces the checksum the image would otherwise get. An image with a wrong checksum still
  // reports its records, unlike a DBM file, which then reports zeros.
  badChecksum.checksum = 1;
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    std::string expected;
  };
  const Case cases[] = {
      {"dbm", SmallDbm().Build(), Info("dbm", "ok", 1, 2, 1, 1)},
      {"dbm with a wrong checksum loads nothing", SmallDbm().Build(false),
       Info("dbm", "mismatch", 0, 0, 0, 0)},
      {"current image", testing::BuildImage(testing::ImageSpecOf(db, ImageKind::Current)),
       Info("image-current", "ok", 3, 5, db.TvCount(), db.RadioCount())},
      {"current image, checksum off", testing::BuildImage(badChecksum),
       Info("image-current", "mismatch", 3, 5, db.TvCount(), db.RadioCount())},
      {"alternate image normalised",
       testing::BuildImage(testing::ImageSpecOf(orphans, ImageKind::Alternate)),
       Info("image-alternate", "ok", 2, 3, orphans.TvCount() - 1, orphans.RadioCount())},
      {"programs image",
       testing::BuildImage(testing::ImageSpecOf(orphans, ImageKind::ProgramsOnly)),
       Info("image-programs", "ok", 0, 0, orphans.TvCount(), orphans.RadioCount())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The inputs all get the same name without an extension, so the kind has to be recognised from
    // the content.
    const auto r = RunCli({"info", WriteBytes(folder, "file", c.bytes)});
    // A file whose checksum does not match is not what the receiver wrote.
    const bool mismatch = c.expected.find("checksum: mismatch") != std::string::npos;
    EXPECT_EQ(r.status, mismatch ? 1 : 0) << r.err;
    EXPECT_EQ(r.out, c.expected);
  }
}

TEST(InfoCommand, JsonHoldsTheFactsOfTheText) {
  TempFolder folder;
  // The quotes in the name must arrive escaped in the "file" member, or the output would not be
  // valid JSON.
  const std::string good = WriteBytes(folder, "Kanal \"1\".DBM", SmallDbm().Build());
  const std::string bad = WriteBytes(folder, "bad.DBM", SmallDbm().Build(false));
  struct Case {
    std::string path;
    int status;
    std::string json;
  };
  const Case cases[] = {
      {good, 0,
       "{\n  \"file\": \"" + folder.Path() + "/Kanal \\\"1\\\".DBM\",\n  \"kind\": \"dbm\",\n"
       "  \"checksum\": \"ok\",\n  \"satellites\": 1,\n  \"transponders\": 2,\n  \"tv\": 1,\n"
       "  \"radio\": 1\n}\n"},
      {bad, 1,
       "{\n  \"file\": \"" + bad + "\",\n  \"kind\": \"dbm\",\n  \"checksum\": \"mismatch\",\n"
       "  \"satellites\": 0,\n  \"transponders\": 0,\n  \"tv\": 0,\n  \"radio\": 0\n}\n"},
  };
  // The mismatched file still yields a complete JSON object, so a script can read the reason next
  // to status 1.
  for (const Case& c : cases) {
    const auto r = RunCli({"info", "--json", c.path});
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(r.out, c.json);
  }
}

TEST(InfoCommand, RefusedFilesFailWithOneLine) {
  TempFolder folder;
  ImageSpec wrongLayout;
  // The image is otherwise well formed, so the refusal can be traced to the layout version alone.
  wrongLayout.layoutVersion = 3;
  struct Case {
    std::string path;
    std::string errStart;
  };
  const std::string text = folder.Write("notes.DBM", "hello");
  const std::string image = WriteBytes(folder, "upload.bin", testing::BuildImage(wrongLayout));
  const std::string hugeDbm = WriteBytes(folder, "huge.DBM", DbmBuilder(2u << 20).Build());
  // One below 785252, which the message gives as both ends of the accepted range, so this is the
  // nearest value that must be refused.
  const std::string badLength =
      WriteBytes(folder, "length.DBM", DbmBuilder().DataLength(785251).Build());
  // A text list of 600 MB (sparse): its first bytes would pass the DBM length test, but it is
  // refused from its size as larger than any file read, not as a DBM file.
  const std::string hugeText = folder.Write("huge.conf", "    C-S19.2E-1-1 ");
  // Extending the file leaves a hole, so it has a size of 629145600 bytes without that much data
  // being written.
  std::filesystem::resize_file(hugeText, uint64_t{600} << 20);
  // Each entry gives the start of the message after the program name, which lets the /dev/zero
  // case leave out the limit. That device has no end, so the test would hang if the command read
  // its input without a bound.
  const Case cases[] = {
      {hugeText, hugeText + " is larger than " + std::to_string(LargestInput()) + " bytes\n"},
      {text,
       text +
           ": Invalid database file! (neither a DBM file, a database image, a SatcoDX list, a "
           "satellites.xml, a VDR channels.conf, a DVB scan table nor a CSV channel sheet)\n"},
      {image, image + ": Invalid database file! (layout version 3 where 1 belongs)\n"},
      {badLength, badLength + ": Invalid database file! (not a DBM file: DataLength 785251 is "
                              "not between 785252 and 785252)\n"},
      {folder.File("missing"),
       "cannot open " + folder.File("missing") + ": No such file or directory\n"},
      // Refused before they are read whole.
      {"/dev/zero", "/dev/zero is larger than "},
      {hugeDbm, hugeDbm + ": Invalid database file! (larger than any dbm file)\n"},
  };
  for (const Case& c : cases) {
    const auto r = RunCli({"info", c.path});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("tivane-cli: " + c.errStart, 0), 0u) << r.err;
    // Exactly one newline: a refusal is a single line, with no usage text or second message after
    // it.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

TEST(InfoCommand, ReadsStandardInputOnce) {
  const std::vector<uint8_t> dbm = SmallDbm().Build();
  // Built from iterators because the data is binary, and a C string would end at its first zero
  // byte. A pipe cannot be rewound, so recognising the kind and loading have to work from the same
  // single read.
  testing::PipedStandardInput piped(std::string(dbm.begin(), dbm.end()));
  const auto r = RunCli({"info", "-"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("kind: dbm\nchecksum: ok\n", 0), 0u) << r.out;
}

TEST(InfoCommand, UsageErrors) {
  // The first list names its type because nested braces alone have none to deduce; the others
  // follow it. The cases are no file, two files and an unknown option.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"info"}, {"info", "a", "b"}, {"info", "--csv"}}) {
    const auto r = RunCli(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("usage: tivane-cli info FILE"), std::string::npos);
  }
}

}  // namespace
}  // namespace tivane
