// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <iterator>

#include "cli/CliFixture.h"
#include "common/InputBytes.h"
#include "files/DbmLayout.h"
#include "files/DbmLoad.h"
#include "support/DatabaseBuilder.h"
#include "support/DbmBuilder.h"
#include "support/ImageBuilder.h"
#include "support/SdxBuilder.h"

namespace tivane {
namespace {

using testing::DbmBuilder;
using testing::MakeProgramSlot;
using testing::MakeSatelliteSlot;
using testing::MakeTransponderSlot;
using testing::RunCli;
using testing::TempFolder;
using testing::WriteBytes;

// Runs convert on DBM files, receiver images, SatcoDX lists, XML lists and scan tables, then reads
// the saved file back and compares records and raw bytes. OneSatellite makes inputs that a byte
// pattern tells apart, OutsideTables extracts the bytes that must come from the template, and
// LoadDbm gives the records. ReadBytes returns an empty vector when a file cannot be read, which
// the failure tests use as proof that no output was written. Summary holds the wording of the
// report expected on stderr for channel lists.
std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return {};
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

ChannelDatabase LoadDbm(const std::string& path) {
  ChannelDatabase db;
  std::optional<DbmTemplate> t;
  // A failed load is recorded as a test failure but does not stop the test; the caller then goes
  // on with whatever the database holds.
  EXPECT_TRUE(testing::LoadDbmFile(path, DbmLoadMode::Append, db, t).Loaded()) << path;
  return db;
}

DbmBuilder OneSatellite(const std::string& name, uint8_t pattern) {
  DbmBuilder b(10);
  // The pattern fills the bytes outside the slot tables and two extra bytes at the end. Giving
  // each file its own pattern shows which one served as the template.
  b.PatternOutsideTables(pattern).Tail({pattern, pattern});
  b.Satellite(0, MakeSatelliteSlot(name))
      .Transponder(0, MakeTransponderSlot(0))
      .Program(0, MakeProgramSlot(name + " TV", 0, 0));
  return b;
}

// The bytes outside the slot tables, header excluded.
std::vector<uint8_t> OutsideTables(const std::vector<uint8_t>& file) {
  std::vector<uint8_t> kept;
  for (size_t i = 6; i < file.size(); ++i) {
    // The first 6 bytes are the header, so table offsets are i - 6. Offsets from 785252 on lie
    // past the data block and are kept without asking IsSlotTableByte: byte 785258 has offset
    // 785252 and is the first byte of the tail. The size test must come first so that the helper
    // is asked about offsets inside the block alone.
    if (i - 6 >= 785252 || !testing::IsSlotTableByte(i - 6)) kept.push_back(file[i]);
  }
  return kept;
}

TEST(ConvertCommand, AppendsEveryInputIntoTheLastDbmFilesTemplate) {
  TempFolder folder;
  const std::vector<uint8_t> first = OneSatellite("Astra", 3).Build();
  const std::vector<uint8_t> last = OneSatellite("Hotbird", 9).Build();
  const ChannelDatabase imageDb = testing::BuildDatabase(2, 2, 4);
  const std::string a = WriteBytes(folder, "a.DBM", first);
  const std::string image = WriteBytes(
      folder, "b.bin", testing::BuildImage(testing::ImageSpecOf(imageDb, ImageKind::Current)));
  // The extension .CL is deliberately not .DBM, and the file still has to count as the last DBM
  // input and supply the template.
  const std::string b = WriteBytes(folder, "c.CL", last);
  const std::string out = folder.File("out.DBM");

  const auto r = RunCli({"convert", a, image, b, "-o", out});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
  const std::vector<uint8_t> saved = ReadBytes(out);
  // Equal sizes show that the template's two tail bytes were carried over as well. This is an
  // ASSERT because the comparison below means little for files of different length.
  ASSERT_EQ(saved.size(), last.size());
  EXPECT_TRUE(OutsideTables(saved) == OutsideTables(last));
  const ChannelDatabase db = LoadDbm(out);
  // One satellite from each DBM file and two from the image make 4. Transponders add up the same
  // way, 1 + 2 + 1 = 4, and programs give 1 + 4 + 1 = 6.
  ASSERT_EQ(db.SatelliteCount(), 4);
  // Records are appended in argument order: the first file's satellite leads and the last file's
  // satellite closes the list.
  EXPECT_EQ(db.Satellites().front().Name(), "Astra");
  EXPECT_EQ(db.Satellites().back().Name(), "Hotbird");
  EXPECT_EQ(db.TransponderCount(), 4);
  EXPECT_EQ(db.TvCount() + db.RadioCount(), 6);

  // The file the program saved reads back through the other commands too.
  const auto info = RunCli({"info", out});
  EXPECT_EQ(info.status, 0);
  EXPECT_NE(info.out.find("kind: dbm\nchecksum: ok\nsatellites: 4\n"), std::string::npos);
}

TEST(ConvertCommand, TemplateOptionOrBlankTemplate) {
  TempFolder folder;
  const std::vector<uint8_t> templateFile = OneSatellite("T", 5).Build();
  const std::string templatePath = WriteBytes(folder, "template.DBM", templateFile);
  const std::string dbm = WriteBytes(folder, "in.DBM", OneSatellite("In", 7).Build());
  const std::string image = WriteBytes(folder, "in.bin",
                                       testing::BuildImage(testing::ImageSpecOf(
                                           testing::BuildDatabase(1, 1, 1), ImageKind::Current)));

  const std::string withTemplate = folder.File("t.DBM");
  ASSERT_EQ(RunCli({"convert", dbm, "--template", templatePath, "-o", withTemplate}).status, 0);
  // The input was built with pattern 7 and the template with 5, so a match here shows that
  // --template wins over the DBM input's own bytes. The records still come from the input: the
  // satellite is "In", not "T".
  EXPECT_TRUE(OutsideTables(ReadBytes(withTemplate)) == OutsideTables(templateFile));
  EXPECT_EQ(LoadDbm(withTemplate).Satellites().front().Name(), "In");

  const std::string blank = folder.File("blank.DBM");
  ASSERT_EQ(RunCli({"convert", image, "-o", blank}).status, 0);
  const std::vector<uint8_t> saved = ReadBytes(blank);
  // An image brings no DBM template, so the file is just the 6-byte header and the 785252-byte
  // block, 785258 bytes without a tail, and the bytes outside the tables are zero.
  ASSERT_EQ(saved.size(), 6u + 785252u);
  const std::vector<uint8_t> outside = OutsideTables(saved);
  EXPECT_TRUE(std::all_of(outside.begin(), outside.end(), [](uint8_t b) { return b == 0; }));
  EXPECT_EQ(LoadDbm(blank).SatelliteCount(), 1);
}

TEST(ConvertCommand, FailedJobsNameTheFileAndWriteNothing) {
  TempFolder folder;
  const std::string good = WriteBytes(folder, "good.DBM", OneSatellite("A", 1).Build());
  // Passing false to Build gives a file whose checksum does not match, which must be refused.
  const std::string badChecksum = WriteBytes(folder, "bad.DBM", OneSatellite("B", 1).Build(false));
  const std::string text = folder.Write("notes.txt", "hello");
  const std::string out = folder.File("out.DBM");
  // An endless device as the template is read no further than the largest DBM file.
  const std::string zero = folder.File("zero");
  // Creating a device node usually needs privileges. When it fails, the case that uses it is
  // skipped and the others still run.
  const bool withDevice = mknod(zero.c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0;
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  // Each fault is tried as an input or as a template, and the last case fails at saving because
  // the folder "none" does not exist. The good file in front of the bad ones shows that one
  // failure stops the whole job.
  const Case cases[] = {
      {{"convert", good, text, "-o", out}, text + ": Invalid database file!"},
      {{"convert", good, "--template", zero, "-o", out},
       zero + " is larger than " + std::to_string(dbm::kLargestFile) + " bytes\n"},
      {{"convert", folder.File("missing.DBM"), "-o", out},
       "cannot open " + folder.File("missing.DBM") + ": No such file or directory\n"},
      {{"convert", badChecksum, "-o", out}, badChecksum + ": Check sum error"},
      {{"convert", good, "--template", text, "-o", out}, text + ": Invalid database file!"},
      {{"convert", good, "--template", folder.File("missing.DBM"), "-o", out},
       "cannot open " + folder.File("missing.DBM") + ": No such file or directory\n"},
      {{"convert", good, "-o", folder.File("none/out.DBM")},
       folder.File("none/out.DBM") + ": Save data to file failed!"},
  };
  for (const Case& c : cases) {
    // Index 3 holds the template path in the device case. The other cases have at least four words
    // too, so the access stays in range when a case is added only if that remains true.
    if (c.args[3] == zero && !withDevice) continue;
    const auto r = RunCli(c.args);
    EXPECT_EQ(r.status, 1) << c.err;
    EXPECT_EQ(r.err.rfind("tivane-cli: " + c.err, 0), 0u) << r.err;
    // One newline means one message line: a failure must not be followed by further reports.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    // All cases share this path, so a file written by one case would also fail the ones after it.
    EXPECT_TRUE(ReadBytes(out).empty());
  }
}

TEST(ConvertCommand, WarnsAboutRecordsThatDoNotFit) {
  TempFolder folder;
  // One program more than the 4000 the file takes, TV and radio counted together. The surplus is
  // reported as a warning and the status stays 0.
  const ChannelDatabase db = testing::BuildDatabase(1, 1, 4001);
  const std::string image = WriteBytes(
      folder, "big.bin", testing::BuildImage(testing::ImageSpecOf(db, ImageKind::Current)));
  const std::string out = folder.File("out.DBM");
  const auto r = RunCli({"convert", image, "-o", out});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "tivane-cli: " + out + ": 1 programs did not fit into the file and were left out\n");
  const ChannelDatabase back = LoadDbm(out);
  EXPECT_EQ(back.TvCount() + back.RadioCount(), 4000);
}

// Two files of 150 satellites (one transponder and one program each): what fits keeps its
// links, and each satellite left out takes its transponder and program with it.
TEST(ConvertCommand, AppendingPastTheSatelliteIdentitiesKeepsEveryLink) {
  TempFolder folder;
  std::vector<std::string> args = {"convert"};
  for (const char* prefix : {"A", "B"}) {
    DbmBuilder b;
    for (int i = 0; i < 150; ++i) {
      const std::string name = prefix + std::to_string(i);
      // Satellite, transponder and program share the index i and the name, so a link can be
      // checked later by comparing names even after the identities were renumbered. 149 still fits
      // the 8-bit index.
      b.Satellite(i, MakeSatelliteSlot(name))
          .Transponder(i, MakeTransponderSlot(static_cast<uint8_t>(i)))
          .Program(i, MakeProgramSlot(name, static_cast<uint8_t>(i), static_cast<uint16_t>(i)));
    }
    args.push_back(WriteBytes(folder, std::string(prefix) + ".DBM", b.Build()));
  }
  const std::string out = folder.File("AB.DBM");
  args.insert(args.end(), {"-o", out});
  const auto r = RunCli(args);
  EXPECT_EQ(r.status, 0) << r.err;
  // 44 found no SatID while appending, 2 more no slot in the file.
  const std::string warning = "tivane-cli: " + out + ": 46 ";
  // Two files of 150 make 300 satellites, and 300 - 254 = 46 are left out. The transponder and
  // program counts are also 46 because each satellite carries one of each.
  EXPECT_EQ(r.err, warning + "satellites did not fit into the file and were left out\n" + warning +
                       "transponders did not fit into the file and were left out\n" + warning +
                       "programs did not fit into the file and were left out\n");
  const ChannelDatabase db = LoadDbm(out);
  EXPECT_EQ(db.SatelliteCount(), 254);
  EXPECT_EQ(db.TransponderCount(), 254);
  ASSERT_EQ(db.TvCount(), 254);
  for (const ProgramRecord& p : db.TvPrograms()) {
    const SatelliteNode sat = db.FindSatellite(p.SatID());
    // The lookup must succeed before the node is dereferenced, so this stops the test at a
    // dangling SatID.
    ASSERT_NE(sat, db.Satellites().end()) << p.ProgName();
    EXPECT_EQ(sat->Name(), p.ProgName());
  }
}

TEST(ConvertCommand, UsageErrors) {
  // In order: no words at all, no -o, no input, -o without its value, and an unknown option.
  const std::vector<std::vector<std::string>> cases = {{"convert"},
                                                       {"convert", "a.DBM"},
                                                       {"convert", "-o", "x.DBM"},
                                                       {"convert", "a", "-o"},
                                                       {"convert", "a", "-o", "x", "--force"}};
  for (const auto& args : cases) {
    const auto r = RunCli(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("usage: tivane-cli convert INPUT... -o OUT.DBM [--template FILE]"),
              std::string::npos);
  }
}

// The summary line of a list whose satellites, transponders and programs were all added.
std::string Summary(const std::string& path, int read, int satellites, int transponders,
                    int programs, int skipped, const std::string& reasons = "") {
  // The "updated" counts are fixed at 0, so this fits runs in which no record met an existing one.
  // Reasons are added in parentheses only when given: 2 skipped with "2 of other services" ends in
  // "2 skipped (2 of other services)".
  return path + ": " + std::to_string(read) + " records read; satellites " +
         std::to_string(satellites) + " added, 0 updated; transponders " +
         std::to_string(transponders) + " added, 0 updated; programs " + std::to_string(programs) +
         " added, 0 updated, " + std::to_string(skipped) + " skipped" +
         (reasons.empty() ? "" : " (" + reasons + ")") + "\n";
}

// SatcoDX records on Astra: two on one transponder, one radio on another.
std::string SdxList(const std::string& satellite = "Astra") {
  testing::SdxFields tv;
  tv.satelliteName = satellite;
  tv.nameFirst = "News";
  // Film and radio are copies of tv, so they share its satellite. Film keeps the frequency and
  // lands on the same transponder, while the radio's different frequency makes a second one.
  testing::SdxFields film = tv;
  film.nameFirst = "Film";
  film.scrambling = "LCKD";
  testing::SdxFields radio = tv;
  radio.nameFirst = "Radio";
  radio.serviceType = 'R';
  radio.frequencyKhz = 12551500;
  return testing::SdxFileText({tv, film, radio}, "\r\n");
}

TEST(ConvertCommand, SdxListsAreMergedAndCounted) {
  TempFolder folder;
  const std::string list = folder.Write("channels.txt", SdxList());
  const std::string out = folder.File("out.DBM");
  const auto r = RunCli({"convert", list, "-o", out});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  // Three records are read, giving 1 satellite, 2 transponders and 3 programs, with none skipped.
  EXPECT_EQ(r.err, Summary(list, 3, 1, 2, 3, 0));
  const ChannelDatabase db = LoadDbm(out);
  EXPECT_EQ(db.SatelliteCount(), 1);
  EXPECT_EQ(db.TransponderCount(), 2);
  ASSERT_EQ(db.TvCount() + db.RadioCount(), 3);
  EXPECT_EQ(db.TvPrograms().front().ProgName(), "News");
  // "Film" is the second TV program, and its LCKD scrambling field must arrive as FreeCA 1.
  EXPECT_EQ(std::next(db.TvPrograms().begin())->FreeCA(), 1u);
}

TEST(ConvertCommand, SdxListFindsTheSatellitesOfEarlierInputs) {
  TempFolder folder;
  const std::string dbm = WriteBytes(folder, "a.DBM", OneSatellite("Astra", 3).Build());
  const std::string list = folder.Write("b.sdx", SdxList("Astra"));
  const std::string out = folder.File("out.DBM");
  const auto r = RunCli({"convert", dbm, list, "-o", out});
  EXPECT_EQ(r.status, 0) << r.err;
  const ChannelDatabase db = LoadDbm(out);
  // The list's "Astra" joins the satellite already appended from the DBM file instead of adding a
  // second. Programs then add up to 1 + 3 = 4.
  EXPECT_EQ(db.SatelliteCount(), 1);
  EXPECT_EQ(db.TvCount() + db.RadioCount(), 4);
}

TEST(ConvertCommand, SdxMessagesGoToStderr) {
  TempFolder folder;
  const std::string good = folder.Write("good.sdx", SdxList());
  const std::string out = folder.File("out.DBM");
  // Unlike a DBM or image input, which converts silently, a channel list leaves a summary on
  // stderr even when all goes well.
  const auto r = RunCli({"convert", good, "-o", out});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, Summary(good, 3, 1, 2, 3, 0));
  EXPECT_EQ(LoadDbm(out).TvCount() + LoadDbm(out).RadioCount(), 3);
}

// A list that gives nothing, or stops at a record it cannot read, fails the whole job: the
// messages say why and no file is written, even when other inputs were good.
TEST(ConvertCommand, SdxListsThatGiveNothingFailTheJob) {
  TempFolder folder;
  testing::SdxFields dummy;
  dummy.nameFirst = "DUMMY";
  testing::SdxFields unknown;
  unknown.version = "107";
  const std::string empty = folder.Write("empty.sdx", testing::SdxFileText({dummy, dummy}, "\n"));
  const std::string v105 = folder.Write("v105.sdx", testing::SdxFileText({unknown}, "\n"));
  // Sixty characters are less than one record, so the reader finds no whole record and counts 0
  // read.
  const std::string cut = folder.Write("cut.sdx", SdxList().substr(0, 60));
  const std::string good = folder.Write("good.sdx", SdxList());
  const std::string out = folder.File("out.DBM");
  struct Case {
    std::string list;
    std::string err;
  };
  // The order of lines differs by failure: for the first two lists the message comes before the
  // summary, for the cut one the summary comes first. The DUMMY records count as read and skipped,
  // whereas the unknown version stops the reading at 0 records.
  const Case cases[] = {
      {empty, "tivane-cli: No record of " + empty +
                  " was imported: 2 records skipped (no PIDs, a DUMMY name or another "
                  "service type).\n" +
                  Summary(empty, 2, 0, 0, 0, 2, "2 of other services")},
      {v105, "tivane-cli: parse file " + v105 + " error.\n" + Summary(v105, 0, 0, 0, 0, 0)},
      {cut, Summary(cut, 0, 0, 0, 0, 0) + "tivane-cli: " + cut +
                ": no whole SatcoDX record in the file\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    const auto r = RunCli({"convert", good, c.list, "-o", out});
    EXPECT_EQ(r.status, 1);
    // The good list is read first and its summary still appears, yet the job ends with status 1
    // and no file.
    EXPECT_EQ(r.err, Summary(good, 3, 1, 2, 3, 0) + c.err);
    EXPECT_TRUE(ReadBytes(out).empty());
  }
}

// Every channel-list format is read by its content, with the import options.
TEST(ConvertCommand, ChannelListsWithTheirOptions) {
  TempFolder folder;
  const std::string xml = folder.Write(
      "sats.xml",
      "<satellites>\n<sat name=\"19.2E Kestrel\" position=\"192\">\n"
      "<transponder frequency=\"11494000\" symbol_rate=\"22000000\" polarization=\"0\" system=\"0\"/>\n"
      "<transponder frequency=\"11700000\" symbol_rate=\"27500000\" polarization=\"1\" system=\"1\"/>\n"
      "</sat>\n<sat name=\"30.0W Meridian\" position=\"-300\">\n"
      "<transponder frequency=\"12000000\" symbol_rate=\"27500000\" polarization=\"0\"/>\n"
      "</sat>\n</satellites>\n");
  const std::string table = folder.Write(
      "Kestrel-7.0E", "[CHANNEL]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 10719000\n"
                      "\tPOLARIZATION = VERTICAL\n\tSYMBOL_RATE = 27500000\n");
  testing::SdxFields noPids;
  // -1 leaves the record without PIDs. Its satellite and transponder are still imported, but the
  // program is dropped unless --services-without-pids is given.
  noPids.videoPid = noPids.audioPid = noPids.pcrPid = -1;
  const std::string sdx = folder.Write("nopids.sdx", testing::SdxFileText({noPids}, "\n"));
  const std::string out = folder.File("out.DBM");
  struct Case {
    std::vector<std::string> args;
    int satellites, transponders, programs;
  };
  // The XML holds three transponders, and the one marked system="1" counts only with
  // --include-dvbs2, so 2 becomes 3. For XML, --sat picks satellites by position, "30W" matching
  // 30.0W, and may be repeated. For a scan table it gives the position instead of filtering.
  const Case cases[] = {
      {{xml}, 2, 2, 0},
      {{xml, "--include-dvbs2"}, 2, 3, 0},
      {{xml, "--sat", "30W"}, 1, 1, 0},
      {{xml, "--sat", "30.0W", "--sat", "19.2E", "--include-dvbs2"}, 2, 3, 0},
      {{table}, 1, 1, 0},
      {{table, "--sat", "13E"}, 1, 1, 0},
      {{sdx}, 1, 1, 0},
      {{sdx, "--services-without-pids"}, 1, 1, 1},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"convert"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.insert(args.end(), {"-o", out});
    // Index 2 is the first option of the case, or "-o" when there is none, so it exists for each
    // case.
    SCOPED_TRACE(args[2]);
    const auto r = RunCli(args);
    EXPECT_EQ(r.status, 0) << r.err;
    const ChannelDatabase db = LoadDbm(out);
    EXPECT_EQ(db.SatelliteCount(), c.satellites);
    EXPECT_EQ(db.TransponderCount(), c.transponders);
    EXPECT_EQ(db.TvCount() + db.RadioCount(), c.programs);
  }
  const auto r = RunCli({"convert", table, "--sat", "13E", "-o", out});
  // Angles are in tenths of a degree: 13E is stored as 130 and replaces the 7.0E that the file
  // name suggests.
  EXPECT_EQ(LoadDbm(out).Satellites().front().Angle(), 130);
  EXPECT_EQ(r.err, Summary(table, 1, 1, 1, 0, 0));
}

TEST(ConvertCommand, BadListOptionsAreUsageErrors) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"convert", "a", "-o", "b", "--sat", "east"},
        {"convert", "a", "-o", "b", "--encoding", "klingon"}}) {
    const auto r = RunCli(args);
    // Input "a" is never created here, and a missing input gives status 1 in the tests above.
    // Status 2 therefore shows that the bad option value is reported as a usage error.
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(args.back()), std::string::npos) << r.err;
  }
}

// A scan table that names no satellite by its file name needs --sat.
TEST(ConvertCommand, ScanTableWithoutAPositionFails) {
  TempFolder folder;
  const std::string table =
      folder.Write("table.conf", "[CHANNEL]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 10719000\n"
                                 "\tSYMBOL_RATE = 27500000\n");
  const auto r = RunCli({"convert", table, "-o", folder.File("out.DBM")});
  // The arguments themselves are well formed, so this is a failed job with status 1 and no usage
  // text.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "tivane-cli: " + table +
                       ": the scan table names no satellite: give its position (e.g. 13.0E) "
                       "or name the file like Hotbird-13.0E\n");
}

TEST(ConvertCommand, RefusesAProgramsOnlyImage) {
  TempFolder folder;
  const ChannelDatabase db = testing::BuildDatabase(1, 1, 3);
  const std::string good = WriteBytes(folder, "good.DBM", OneSatellite("A", 1).Build());
  const std::string progs = WriteBytes(
      folder, "progs.bin", testing::BuildImage(testing::ImageSpecOf(db, ImageKind::ProgramsOnly)));
  const std::string out = folder.File("out.DBM");
  // The image is refused alone, after a good file and before one. The message is the same each
  // time, so its place among the inputs must not matter.
  for (const std::vector<std::string>& inputs :
       {std::vector<std::string>{progs}, {good, progs}, {progs, good}}) {
    std::vector<std::string> args = {"convert"};
    args.insert(args.end(), inputs.begin(), inputs.end());
    args.insert(args.end(), {"-o", out});
    const auto r = RunCli(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "tivane-cli: " + progs +
                         ": a programs-only image cannot be saved as a DBM file (its "
                         "programs have no transponders)\n");
    EXPECT_TRUE(ReadBytes(out).empty());
  }
}

TEST(Help, ListsEveryFileCommandWithAnExample) {
  const auto r = RunCli({"--help"});
  EXPECT_EQ(r.status, 0);
  // These are fragments searched in any order, so commands may be added or rearranged in the help
  // without breaking the test.
  for (const char* text :
       {"tivane-cli info FILE", "tivane-cli list FILE --table sat|tp|tv|radio [--csv | --json]",
        "tivane-cli convert INPUT... -o OUT.DBM [--template FILE]", "e.g. tivane-cli info ",
        "e.g. tivane-cli list ", "e.g. tivane-cli convert "}) {
    EXPECT_NE(r.out.find(text), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace tivane
