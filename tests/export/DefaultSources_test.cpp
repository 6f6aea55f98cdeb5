// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/DefaultSources.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "export/PositionCode.h"
#include "support/DatabaseBuilder.h"

namespace tivane {
namespace {

using testing::MakeSatellite;
using testing::MakeTransponder;

// Checks the C source text generated from a channel database: one text with a satellite and a
// transponder table, another with the raw bytes of the program records. Transponder rows are
// grouped by the position code of their satellite, with a comment that opens the group and one
// that closes it with the count. Satellite names go into string literals and into comments, and
// each place needs its own escaping to keep the text valid C. Line breaks are CRLF and stand
// before a line, not after it.
ChannelDatabase SataWithTwoTransponders() {
  ChannelDatabase db;
  db.AppendSatellite(MakeSatellite(0, "SATA", 192));
  for (uint16_t tpId : {0, 1}) {
    TransponderRecord tp = MakeTransponder(0, tpId, 11778000, 27500, 1);
    tp.SetTsID(1);
    tp.SetNetID(1);
    db.AppendTransponder(tp);
  }
  return db;
}

TEST(DefaultSources, SatelliteWithTwoTransponders) {
  // Position 192 is written as 1920 and 11778000 kHz as 11778 MHz. The fourth column joins the
  // polarisation in its top bit with the transponder id, so vertical with id 1 gives 0x8001. The
  // row with 0xffff and NULL ends the satellite table.
  EXPECT_EQ(SatTpSourceText(SataWithTwoTransponders()),
            "#include \"dvbdb_default.h\"\r\n"
            "\r\nconst DEF_SAT_INFO_STRUCT astDefSatList[]=\r\n{"
            "\r\n{1920,\t0x00,\t0,\t\"SATA\"},"
            "\r\n{0xffff,0xff,\t0,\tNULL},"
            "\r\n};"
            "\r\n/* The number of Sat:1 */"
            "\r\nconst DEF_TRANSP_INFO_STRUCT astDefTpList[]=\r\n{"
            "\r\n/*SATA*/"
            "\r\n{1920,\t11778,\t27500,\t0x8000,\t0x0001,\t0x0001},"
            "\r\n{1920,\t11778,\t27500,\t0x8001,\t0x0001,\t0x0001},"
            "\r\n/* The amount of Tp in SATA:2 */"
            "\r\n};");
}

TEST(DefaultSources, EmptyDatabase) {
  const ChannelDatabase db;
  // Even without records both tables are written: the end row stays, and the closing count names
  // no satellite. The program text, in contrast, is empty.
  EXPECT_EQ(SatTpSourceText(db),
            "#include \"dvbdb_default.h\"\r\n"
            "\r\nconst DEF_SAT_INFO_STRUCT astDefSatList[]=\r\n{"
            "\r\n{0xffff,0xff,\t0,\tNULL},"
            "\r\n};"
            "\r\n/* The number of Sat:0 */"
            "\r\nconst DEF_TRANSP_INFO_STRUCT astDefTpList[]=\r\n{"
            "\r\n/* The amount of Tp in :0 */"
            "\r\n};");
  EXPECT_EQ(ProgSourceText(db), "");
}

TEST(DefaultSources, SatellitesWithoutTranspondersCloseWithTheLastName) {
  ChannelDatabase db;
  db.AppendSatellite(MakeSatellite(0, "FIRST"));
  db.AppendSatellite(MakeSatellite(1, "LAST"));
  const std::string text = SatTpSourceText(db);
  // Without transponders no group is opened, so the closing comment follows the brace directly.
  EXPECT_NE(text.find("{\r\n/* The amount of Tp in LAST:0 */\r\n};"), std::string::npos);
}

TEST(DefaultSources, GroupsFollowThePositionCode) {
  ChannelDatabase db;
  db.AppendSatellite(MakeSatellite(0, "ONE", 130));
  db.AppendSatellite(MakeSatellite(1, "TWIN", 130));  // same position code as ONE
  db.AppendSatellite(MakeSatellite(2, "OTHER", 192));
  db.AppendTransponder(MakeTransponder(0, 0, 11000000, 27500, 0));
  // Polarisation 2 sets the top bit just as 1 does, hence 0x8001. The row is counted under ONE,
  // because TWIN has the same position code and opens no group of its own.
  db.AppendTransponder(MakeTransponder(1, 1, 12000000, 22000, 2));
  // 10700500 kHz becomes 10700: the half MHz is cut off, not rounded up.
  db.AppendTransponder(MakeTransponder(2, 2, 10700500, 30000, 0));
  const std::string text = SatTpSourceText(db);
  const std::string expected =
      "\r\n/*ONE*/"
      "\r\n{1300,\t11000,\t27500,\t0x0000,\t0x0000,\t0x0000},"
      "\r\n{1300,\t12000,\t22000,\t0x8001,\t0x0000,\t0x0000},"
      "\r\n/* The amount of Tp in ONE:2 */"
      "\r\n/*OTHER*/"
      "\r\n{1920,\t10700,\t30000,\t0x0002,\t0x0000,\t0x0000},"
      "\r\n/* The amount of Tp in OTHER:1 */"
      "\r\n};";
  // Only the end of the text is compared. The size is checked first because the subtraction below
  // would wrap around for a shorter text and substr would throw.
  ASSERT_GE(text.size(), expected.size());
  EXPECT_EQ(text.substr(text.size() - expected.size()), expected);
}

// The group state starts at code 0: a first satellite whose code is 0 still opens its group.
TEST(DefaultSources, FirstGroupAtPositionCodeZeroHasItsComment) {
  ChannelDatabase db;
  db.AppendSatellite(MakeSatellite(0, "ZERO", 0));
  db.AppendSatellite(MakeSatellite(1, "ONE", 130));
  // The case depends on this code being 0, so it is asserted before the text is looked at.
  ASSERT_EQ(PositionCode(db.Satellites().front()), 0);
  db.AppendTransponder(MakeTransponder(0, 0, 11000000));
  db.AppendTransponder(MakeTransponder(0, 1, 12000000));
  db.AppendTransponder(MakeTransponder(1, 2, 11500000));
  const std::string text = SatTpSourceText(db);
  EXPECT_NE(text.find("astDefTpList[]=\r\n{\r\n/*ZERO*/\r\n{0,\t11000,"), std::string::npos)
      << text;
  EXPECT_NE(text.find("{0,\t12000,\t27500,\t0x0001,\t0x0000,\t0x0000},\r\n"
                      "/* The amount of Tp in ZERO:2 */\r\n/*ONE*/\r\n{1300,\t11500,"),
            std::string::npos)
      << text;
}

TEST(DefaultSources, OneTransponderGroupIsClosedWithCountOne) {
  ChannelDatabase db;
  db.AppendSatellite(MakeSatellite(0, "A", 100));
  db.AppendSatellite(MakeSatellite(1, "B", 200));
  db.AppendTransponder(MakeTransponder(0, 0));
  db.AppendTransponder(MakeTransponder(1, 1));
  db.AppendTransponder(MakeTransponder(1, 2));
  const std::string text = SatTpSourceText(db);
  // Group A is closed by the change to another position code and group B by the end of the list;
  // both ways must write the count.
  EXPECT_NE(text.find("0x0000},\r\n/* The amount of Tp in A:1 */\r\n/*B*/"), std::string::npos);
  EXPECT_NE(text.find("/* The amount of Tp in B:2 */"), std::string::npos);
}

TEST(DefaultSources, TpIdKeepsItsLowTwelveBits) {
  ChannelDatabase db;
  db.AppendSatellite(MakeSatellite(0, "A", 100));
  // 0x1ABC keeps 0xABC, and polarisation 3 sets the top bit: 0x8000 + 0xABC = 0x8abc.
  db.AppendTransponder(MakeTransponder(0, 0x1ABC, 11000000, 27500, 3));
  EXPECT_NE(SatTpSourceText(db).find("\t0x8abc,"), std::string::npos);
}

TEST(DefaultSources, NamesStayValidCStrings) {
  ChannelDatabase db;
  db.AppendSatellite(MakeSatellite(0, "SAT \"A\" \\1"));
  EXPECT_NE(SatTpSourceText(db).find("\t\"SAT \\\"A\\\" \\\\1\"},"), std::string::npos);
  EXPECT_EQ(EscapeCString("a\"b\\c"), "a\\\"b\\\\c");
  EXPECT_EQ(EscapeCString("plain"), "plain");
  // Control characters become octal escapes of three digits. An octal escape ends after three
  // digits at most, while a hexadecimal one would run on and swallow the "b" after the line break.
  // The byte 0xE9 passes unchanged.
  EXPECT_EQ(EscapeCString("a\r\nb\x7f\xe9"), "a\\015\\012b\\177\xe9");
}

TEST(DefaultSources, NamesCannotEndTheirComments) {
  ChannelDatabase db;
  db.AppendSatellite(MakeSatellite(0, "A*/B", 100));
  db.AppendTransponder(MakeTransponder(0, 0));
  const std::string text = SatTpSourceText(db);
  EXPECT_NE(text.find("\t\"A*/B\"},"), std::string::npos);  // the string keeps the name
  EXPECT_NE(text.find("/*A* /B*/"), std::string::npos);
  EXPECT_NE(text.find("/* The amount of Tp in A* /B:1 */"), std::string::npos);
}

// Names that try to end a comment or a string early, as C compilers read them (trigraphs on, a
// backslash before a line break splicing the lines).
TEST(DefaultSources, NamesCannotSpliceOrEndTheirCommentsAndStrings) {
  struct Case {
    std::string name;
    std::string comment;  // as written in the group comment
    std::string string;   // as written in the string literal
  };
  const Case cases[] = {
      {"A\\\nB", "A__B", "A\\\\\\012B"},
      {"A\\", "A_", "A\\\\"},
      {"A?\?/", "A_?/", "A\\?\\?/"},
      {"A?\?\?/", "A__?/", "A\\?\\?\\?/"},
      {"Why?", "Why?", "Why\\?"},
      {"A\r\n{1,2}", "A__{1,2}", "A\\015\\012{1,2}"},
  };
  // Same satellite and transponder for each name, so the texts differ only by the name and their
  // line counts can be compared.
  auto sourceOf = [](const std::string& name) {
    ChannelDatabase db;
    db.AppendSatellite(MakeSatellite(0, name, 100));
    db.AppendTransponder(MakeTransponder(0, 0));
    return SatTpSourceText(db);
  };
  const std::string plain = sourceOf("PLAIN");
  const auto lines = std::count(plain.begin(), plain.end(), '\n');
  for (const Case& c : cases) {
    const std::string text = sourceOf(c.name);
    EXPECT_NE(text.find("\r\n/*" + c.comment + "*/\r\n"), std::string::npos) << c.comment << text;
    EXPECT_NE(text.find("/* The amount of Tp in " + c.comment + ":1 */"), std::string::npos);
    EXPECT_NE(text.find("\t\"" + c.string + "\"},"), std::string::npos) << c.string << text;
    // The lines of a plain name, whatever the name holds.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), lines) << text;
  }
}

TEST(DefaultSources, FortyProgramsGive260Lines) {
  const ChannelDatabase db = testing::BuildDatabase(1, 4, 40);
  ASSERT_EQ(db.TvCount() + db.RadioCount(), 40);
  const std::string text = ProgSourceText(db);
  // 40 records of 104 bytes make 4160 entries, which fill 260 lines of 16 with 259 breaks between
  // them.
  EXPECT_EQ(std::count(text.begin(), text.end(), ','), 4160);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 259);
  EXPECT_EQ(text.back(), ',');
  EXPECT_EQ(text.find("\r\n"), 16u * 5);
}

TEST(DefaultSources, ProgramBytesTvFirstThenRadio) {
  ChannelDatabase db;
  const ProgramRecord tv = testing::PatternRecord<ProgramRecord>(1);
  const ProgramRecord radio = testing::PatternRecord<ProgramRecord>(2);
  // Radio is appended first, so the expected order must come from the writer and not from the
  // order of appending.
  db.AppendProgram(ProgramListKind::Radio, radio);
  db.AppendProgram(ProgramListKind::Tv, tv);
  const std::string text = ProgSourceText(db);
  char first[8], second[8];
  std::snprintf(first, sizeof first, "0x%02x,", tv.Bytes()[0]);
  std::snprintf(second, sizeof second, "0x%02x,", radio.Bytes()[0]);
  EXPECT_EQ(text.substr(0, 5), first);
  // Record 2 starts at byte 104: line 6 (104 / 16), entry 8.
  const size_t line = 104 / 16, entry = 104 % 16;
  // A full line takes 16 * 5 + 2 = 82 characters with its CRLF, so the entry is found at 6 * 82 +
  // 8 * 5 = 532.
  EXPECT_EQ(text.substr(line * (16 * 5 + 2) + entry * 5, 5), second);
}

}  // namespace
}  // namespace tivane
