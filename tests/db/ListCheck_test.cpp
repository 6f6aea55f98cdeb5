// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/ListCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "support/DatabaseBuilder.h"

namespace tivane {
namespace {

using testing::BuildCleanList;
using testing::MakeProgram;
using testing::MakeSatellite;
using testing::MakeTransponder;

// Checks what CheckList reports for a channel list. Most tests start from BuildCleanList, which
// must give no findings, then change a few records through the Change helpers, so that what is
// reported comes from the change alone. One table compares findings by severity, kind, list, row
// and field, and a separate test covers the wording of DescribeFinding. The others cover the
// capacity limits, the error counts and an image that holds only programs. Rows count from 0 in
// the helpers and findings, but from 1 in the described texts.
void ChangeSatellite(ChannelDatabase& db, int row, const std::function<void(SatelliteRecord&)>& f) {
  const auto node = std::next(db.Satellites().begin(), row);
  SatelliteRecord r = *node;
  f(r);
  db.Replace(node, r);
}

// Changes a copy and stores it with Replace, which keeps the record in its row, so expected
// findings can name the same row. The row must exist, as std::next does not check the end.
void ChangeTransponder(ChannelDatabase& db, int row,
                       const std::function<void(TransponderRecord&)>& f) {
  const auto node = std::next(db.Transponders().begin(), row);
  TransponderRecord r = *node;
  f(r);
  db.Replace(node, r);
}

void ChangeProgram(ChannelDatabase& db, ProgramListKind kind, int row,
                   const std::function<void(ProgramRecord&)>& f) {
  const auto node = std::next(db.Programs(kind).begin(), row);
  ProgramRecord r = *node;
  f(r);
  db.Replace(kind, node, r);
}

void ChangeTv(ChannelDatabase& db, int row, const std::function<void(ProgramRecord&)>& f) {
  ChangeProgram(db, ProgramListKind::Tv, row, f);
}

// A finding without its text, so that a change of wording does not touch the table of cases.
struct Expected {
  Severity severity;
  FindingKind kind;
  CheckedList list;
  int row;
  std::string field;
};

// Used only in failure messages, to show what was found instead.
std::string Show(const std::vector<Finding>& findings) {
  std::string text;
  for (const Finding& f : findings) text += DescribeFinding(f) + "\n";
  return text;
}

// The baseline for the tests below: if this one fails, their extra findings may come from the list
// itself and not from the change under test.
TEST(ListCheck, ACleanListHasNoFindings) {
  const CheckReport report = CheckList(BuildCleanList());
  EXPECT_TRUE(report.findings.empty()) << Show(report.findings);
  EXPECT_EQ(report.Summary(), "0 errors, 0 warnings, 0 notes");
}

TEST(ListCheck, EachFaultGivesItsFinding) {
  using S = Severity;
  using K = FindingKind;
  using L = CheckedList;
  // The expected findings stand in report order: errors before warnings before notes, and within
  // one severity by list and then by row. A case must list the side effects of its change too,
  // such as a transponder left without programs.
  struct Case {
    const char* what;
    std::function<void(ChannelDatabase&)> change;
    std::vector<Expected> findings;
  };
  const Case cases[] = {
      {"a program on a missing transponder",
       [](ChannelDatabase& db) { ChangeTv(db, 1, [](ProgramRecord& p) { p.SetTpID(77); }); },
       // transponder 1 then carries nothing
       {{S::Error, K::MissingTransponder, L::Tv, 1, "TpID"},
        {S::Warning, K::NoPrograms, L::Transponders, 1, ""}}},
      {"a transponder of a missing satellite, and the program on it",
       [](ChannelDatabase& db) { ChangeTransponder(db, 2, [](TransponderRecord& t) { t.SetSatID(9); }); },
       {{S::Error, K::MissingSatellite, L::Transponders, 2, "SatID"},
        {S::Error, K::MissingSatellite, L::Tv, 2, "SatID"},
        {S::Warning, K::NoTransponders, L::Satellites, 1, ""}}},
      {"two programs with one transponder and service id, across the lists",
       [](ChannelDatabase& db) {
         // Radio row 0 already uses service id 10 on transponder 0. The later record gets the
         // finding, hence row 1.
         ProgramRecord again = MakeProgram(0, 0, "Radio One again", 10);
         // 8191 stands for no video, so the video PID cannot add a finding of its own to this
         // case.
         again.SetVidPid(8191);
         db.AppendProgram(ProgramListKind::Radio, again);
       },
       {{S::Error, K::DuplicateService, L::Radio, 1, "Service ID"}}},
      {"the same service id on another transponder is fine",
       [](ChannelDatabase& db) { ChangeTv(db, 1, [](ProgramRecord& p) { p.SetServiceID(1); }); },
       {}},
      {"two records of one carrier: 1.9 MHz apart, symbol rates within 10 %",
       [](ChannelDatabase& db) { db.AppendTransponder(MakeTransponder(0, 3, 12188900, 25000, 0)); },
       {{S::Error, K::SameCarrier, L::Transponders, 3, "Freq."},
        {S::Warning, K::NoPrograms, L::Transponders, 3, ""}}},
      {"another polarisation, another satellite or a symbol rate 10 % off is another carrier",
       [](ChannelDatabase& db) {
         // Each of the three differs from an existing carrier in one respect: polarisation,
         // satellite or symbol rate. For the last, 25000 against 22000 is 3000 apart, 12 % of the
         // larger, whereas the 25000 against 27500 of the case above is only about 9 %.
         db.AppendTransponder(MakeTransponder(0, 3, 12187000, 27500, 1));
         db.AppendTransponder(MakeTransponder(1, 4, 12187000, 27500, 0));
         db.AppendTransponder(MakeTransponder(0, 5, 11494000, 25000, 0));
         // Each new transponder needs a program, or a NoPrograms warning would appear. They can
         // share service id 20 because they are on different transponders.
         for (uint16_t tp : {3, 4, 5}) db.AppendProgram(ProgramListKind::Tv, MakeProgram(tp, 0, "P", 20));
       },
       {}},
      {"a Ku frequency above a universal LNB's band",
       [](ChannelDatabase& db) { ChangeTransponder(db, 1, [](TransponderRecord& t) { t.SetFreq(12751000); }); },
       {{S::Error, K::OutsideLnbBand, L::Transponders, 1, "Freq."}}},
      {"the top of the universal band",
       [](ChannelDatabase& db) { ChangeTransponder(db, 1, [](TransponderRecord& t) { t.SetFreq(12750000); }); },
       {}},
      {"a Ku frequency on a C-band LNB",
       [](ChannelDatabase& db) {
         // Type and oscillator change together to make a consistent C-band LNB. Satellite 1 has
         // one transponder, row 2, so there is one finding.
         ChangeSatellite(db, 1, [](SatelliteRecord& s) {
           s.SetLNBType(LnbType::CBand);
           s.SetOscillators({5150, 0});
         });
       },
       {{S::Error, K::OutsideLnbBand, L::Transponders, 2, "Freq."}}},
      {"an LNB without oscillators",
       [](ChannelDatabase& db) { ChangeSatellite(db, 1, [](SatelliteRecord& s) { s.SetOscillators({0, 0}); }); },
       {{S::Error, K::OutsideLnbBand, L::Transponders, 2, "Freq."}}},
      {"two satellites on DiSEqC input A",
       [](ChannelDatabase& db) { ChangeSatellite(db, 1, [](SatelliteRecord& s) { s.SetDiSEqC10Port(0); }); },
       {{S::Error, K::SameSwitchInput, L::Satellites, 1, "DiSEqC"}}},
      {"no DiSEqC on either, told apart by the 22 kHz tone",
       [](ChannelDatabase& db) {
         // Without DiSEqC on either satellite only the tone is left to tell them apart, so both
         // rows must be changed and given different tones.
         for (int row : {0, 1}) {
           ChangeSatellite(db, row, [row](SatelliteRecord& s) {
             s.SetDiSEqCMode(0);
             s.SetTone22k(row == 0 ? 0 : 2);
           });
         }
       },
       {}},
      {"no DiSEqC and the same tone on both",
       [](ChannelDatabase& db) {
         // The tones stay as the clean list has them, the same on both satellites, so nothing
         // separates the two inputs.
         for (int row : {0, 1}) ChangeSatellite(db, row, [](SatelliteRecord& s) { s.SetDiSEqCMode(0); });
       },
       {{S::Error, K::SameSwitchInput, L::Satellites, 1, "DiSEqC"}}},
      {"both on a USALS positioner",
       [](ChannelDatabase& db) {
         // Mode 6 is the positioner: one dish turns to both satellites, so sharing an input is no
         // clash.
         for (int row : {0, 1}) ChangeSatellite(db, row, [](SatelliteRecord& s) { s.SetDiSEqCMode(6); });
       },
       {}},
      {"a video PID equal to the audio PID",
       [](ChannelDatabase& db) { ChangeTv(db, 0, [](ProgramRecord& p) { p.SetAudPid(101); }); },
       {{S::Error, K::VideoIsAudio, L::Tv, 0, "VidPid"}}},
      {"no video and no audio (8191) is no clash",
       [](ChannelDatabase& db) {
         // The two PIDs are equal here as well, but 8191 means that there is none, so the
         // comparison must skip it.
         ChangeTv(db, 0, [](ProgramRecord& p) {
           p.SetVidPid(8191);
           p.SetAudPid(8191);
         });
       },
       {}},
      {"PIDs above 8191",
       [](ChannelDatabase& db) {
         // 8191 is the largest value that fits in 13 bits, so 8192 is the first one too large.
         // Each field gets its own finding.
         ChangeTv(db, 2, [](ProgramRecord& p) {
           p.SetAudPid(8192);
           p.SetSubtPid(0xFFFF);
         });
       },
       {{S::Error, K::PidTooLarge, L::Tv, 2, "AudPid"}, {S::Error, K::PidTooLarge, L::Tv, 2, "Subt pid"}}},
      {"AC3Pid's top bit is no part of the PID",
       [](ChannelDatabase& db) { ChangeTv(db, 2, [](ProgramRecord& p) { p.SetAC3Pid(0x9FFD); }); },
       {}},
      {"ECM counts only on a scrambled program",
       [](ChannelDatabase& db) {
         // Both programs get the same oversized ECM PID, but only row 1 is marked scrambled
         // through FreeCA, so only row 1 is reported.
         ChangeTv(db, 0, [](ProgramRecord& p) { p.SetEcmPid(9000); });
         ChangeTv(db, 1, [](ProgramRecord& p) {
           p.SetEcmPid(9000);
           p.SetFreeCA(1);
         });
       },
       {{S::Error, K::PidTooLarge, L::Tv, 1, "ECM"}}},
      {"symbol rates outside 1000-45000",
       [](ChannelDatabase& db) {
         // 999 and 45001 lie just outside the range; 45000 is its upper end and still allowed.
         ChangeTransponder(db, 0, [](TransponderRecord& t) { t.SetSymbolRate(999); });
         ChangeTransponder(db, 1, [](TransponderRecord& t) { t.SetSymbolRate(45000); });
         ChangeTransponder(db, 2, [](TransponderRecord& t) { t.SetSymbolRate(45001); });
       },
       {{S::Warning, K::SymbolRateRange, L::Transponders, 0, "S.Rate"},
        {S::Warning, K::SymbolRateRange, L::Transponders, 2, "S.Rate"}}},
      {"empty names, one of them only a table byte and spaces",
       [](ChannelDatabase& db) {
         // A name counts as empty when only spaces are left after a leading table byte, so a test
         // for zero length would miss both of these.
         ChangeSatellite(db, 1, [](SatelliteRecord& s) { s.SetName("  "); });
         ChangeTv(db, 0, [](ProgramRecord& p) { p.SetProgName("\x05 "); });
       },
       {{S::Warning, K::EmptyName, L::Satellites, 1, "Name"},
        {S::Warning, K::EmptyName, L::Tv, 0, "ProgName"}}},
      {"a satellite without transponders",
       [](ChannelDatabase& db) {
         // The new satellite gets a position and a switch input of its own, so that only the lack
         // of transponders is reported.
         SatelliteRecord s = MakeSatellite(5, "Eutelsat", 160);
         s.SetDiSEqCMode(1);
         s.SetDiSEqC10Port(2);
         db.AppendSatellite(s);
       },
       {{S::Warning, K::NoTransponders, L::Satellites, 2, ""}}},
      {"a transponder without programs",
       [](ChannelDatabase& db) { db.AppendTransponder(MakeTransponder(1, 3, 11766000, 27500, 0)); },
       {{S::Warning, K::NoPrograms, L::Transponders, 3, ""}}},
      {"two satellites at 19.2E with Ku-band LNBs",
       [](ChannelDatabase& db) { ChangeSatellite(db, 1, [](SatelliteRecord& s) { s.SetAngle(192); }); },
       {{S::Warning, K::SamePositionAndBand, L::Satellites, 1, "Angle"}}},
      {"19.2E in Ku band and 19.2W are two places",
       [](ChannelDatabase& db) {
         // The angle carries no sign; direction 1 makes it west. Comparing angles alone would
         // report these two.
         ChangeSatellite(db, 1, [](SatelliteRecord& s) {
           s.SetAngle(192);
           s.SetDirection(1);
         });
       },
       {}},
      {"a name in UTF-8 and one with an unknown table byte",
       [](ChannelDatabase& db) {
         ChangeTv(db, 0, [](ProgramRecord& p) { p.SetProgName("WDR K\xC3\xB6ln"); });
         // The literal is split because a \x escape takes in every hex digit that follows: joined
         // up, the A of "Astra" would become part of the byte.
         ChangeSatellite(db, 0, [](SatelliteRecord& s) { s.SetName("\x08" "Astra"); });
       },
       {{S::Note, K::NameNotShown, L::Satellites, 0, "Name"},
        {S::Note, K::NameNotShown, L::Tv, 0, "ProgName"}}},
  };
  for (const Case& c : cases) {
    // A new clean list for each case keeps one change from showing up in the next.
    ChannelDatabase db = BuildCleanList();
    c.change(db);
    const CheckReport report = CheckList(db);
    std::vector<Expected> found;
    for (const Finding& f : report.findings) found.push_back({f.severity, f.kind, f.list, f.row, f.field});
    // ASSERT rather than EXPECT, because the loop below indexes c.findings by the number found and
    // would run past its end if more turned up.
    ASSERT_EQ(found.size(), c.findings.size()) << c.what << "\n" << Show(report.findings);
    for (size_t i = 0; i < found.size(); ++i) {
      const Expected& e = c.findings[i];
      EXPECT_EQ(found[i].severity, e.severity) << c.what << " #" << i;
      EXPECT_EQ(found[i].kind, e.kind) << c.what << " #" << i << "\n" << Show(report.findings);
      EXPECT_EQ(found[i].list, e.list) << c.what << " #" << i;
      EXPECT_EQ(found[i].row, e.row) << c.what << " #" << i;
      EXPECT_EQ(found[i].field, e.field) << c.what << " #" << i;
    }
  }
}

// Each change causes one finding, and the numbers in the texts are rows plus one: the program
// appended as row 3 is "TV 4".
TEST(ListCheck, FindingsNameTheRecordInTheListsTexts) {
  ChannelDatabase db = BuildCleanList();
  ChangeTv(db, 1, [](ProgramRecord& p) { p.SetAudPid(101); });
  ChangeTransponder(db, 0, [](TransponderRecord& t) { t.SetFreq(13100000); });
  // Service id 2 on transponder 1 is already that of "RTL", so the later record is reported and
  // names the earlier one.
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(1, 0, "RTL II", 2));
  // 12188 MHz is 1 MHz from transponder 2's 12187 MHz with the same symbol rate and polarisation,
  // so both count as one carrier.
  db.AppendTransponder(MakeTransponder(0, 3, 12188000, 27500, 0));
  // Gives the new transponder a program, so that no NoPrograms warning joins the expected lines.
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(3, 0, "RTL Nitro", 5));
  ChangeSatellite(db, 0, [](SatelliteRecord& s) { s.SetName("Astra 1 K\xC3\xB6ln"); });
  std::vector<std::string> lines;
  for (const Finding& f : CheckList(db).findings) lines.push_back(DescribeFinding(f));
  // The receiver shows each byte of the UTF-8 name as a character of its own. The bytes C3 and B6
  // therefore become two characters, written in UTF-8 as C3 83 and C2 B6.
  const std::vector<std::string> expected = {
      "error: Transponder 1 \"13100 H22000 on Astra 1 K\xC3\x83\xC2\xB6ln\", Freq.: 13100 MHz is "
      "outside what the satellite's LNB receives (10700-12750 MHz)",
      "error: Transponder 4 \"12188 H27500 on Astra 1 K\xC3\x83\xC2\xB6ln\", Freq.: the same "
      "carrier as transponder 2 \"12187 H27500 on Astra 1 K\xC3\x83\xC2\xB6ln\"",
      "error: TV 2 \"RTL\", VidPid: the video PID 101 is also the audio PID",
      "error: TV 4 \"RTL II\", Service ID: service id 2 on this transponder is also TV 2 \"RTL\"",
      "note: Satellite 1 \"Astra 1 K\xC3\x83\xC2\xB6ln\", Name: the name is written in UTF-8; the "
      "receiver shows \"Astra 1 K\xC3\x83\xC2\xB6ln\"",
  };
  EXPECT_EQ(lines, expected);
}

TEST(ListCheck, CountsNearTheReceiversLimits) {
  struct Case {
    int satellites, transponders, programs;
    std::vector<std::string> expected;
  };
  // The warning starts at 95 % of a limit: 57 of 60, 1900 of 2000 and 3800 of 4000. One below each
  // of these gives nothing, and 61 satellites get the text for a list over the limit.
  const Case cases[] = {
      {56, 1899, 3799, {}},
      {57, 1900, 3800,
       {"warning: 57 satellites, within 5 % of the 60 the receiver holds",
        "warning: 1900 transponders, within 5 % of the 2000 the receiver holds",
        "warning: 3800 programs, within 5 % of the 4000 the receiver holds"}},
      {61, 0, 0, {"warning: 61 satellites, more than the 60 the receiver holds"}},
  };
  for (const Case& c : cases) {
    const ChannelDatabase db = testing::BuildDatabase(c.satellites, c.transponders, c.programs);
    std::vector<std::string> lines;
    for (const Finding& f : CheckList(db).findings) {
      // The generated database may have other findings, which do not matter here.
      if (f.kind == FindingKind::NearLimit) lines.push_back(DescribeFinding(f));
    }
    EXPECT_EQ(lines, c.expected) << c.satellites;
  }
}

TEST(ListCheck, ErrorsComeFirstAndStrictCountsWarnings) {
  ChannelDatabase db = BuildCleanList();
  // A symbol rate of 500 is the first warning. The second comes from the next change, which leaves
  // transponder row 2 without programs.
  ChangeTransponder(db, 0, [](TransponderRecord& t) { t.SetSymbolRate(500); });
  ChangeTv(db, 2, [](ProgramRecord& p) { p.SetTpID(50); });
  const CheckReport report = CheckList(db);
  ASSERT_FALSE(report.findings.empty());
  EXPECT_EQ(report.findings.front().severity, Severity::Error);
  EXPECT_EQ(report.Errors(), 1);
  // With true, warnings count as errors: 1 + 2 = 3.
  EXPECT_EQ(report.Errors(true), 1 + report.Count(Severity::Warning));
  EXPECT_EQ(report.Summary(), "1 error, 2 warnings, 0 notes");
}

TEST(ListCheck, AProgramsOnlyImageHasNoLinksToMiss) {
  ChannelDatabase db;
  // The program names transponder 4, which is not there. Without this flag that would be a
  // MissingTransponder error.
  db.SetUnlinkedImage(true);
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(4, 0, "Das Erste", 1));
  EXPECT_TRUE(CheckList(db).findings.empty()) << Show(CheckList(db).findings);
}

}  // namespace
}  // namespace tivane
