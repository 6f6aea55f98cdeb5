// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/DatabaseBuilder.h"

#include <algorithm>
#include <random>
#include <vector>

namespace tivane::testing {

// Makes single records from defaults plus a few set fields, and assembles them into databases: one
// of a requested size computed by formula, one small and fixed. BuildDatabase collects
// transponders and programs in plain vectors first, so that it can link and shuffle them, and only
// then appends them to the ChannelDatabase it returns. SameData compares two databases list by
// list, stopping at the first list that differs.
SatelliteRecord MakeSatellite(uint8_t satId, const std::string& name, int16_t angle) {
  SatelliteRecord r = SatelliteRecord::NewDefault(satId);
  r.SetName(name);
  r.SetAngle(angle);
  return r;
}

TransponderRecord MakeTransponder(uint8_t satId, uint16_t tpId, uint32_t freqKhz,
                                  uint32_t symbolRate, uint32_t polarisation) {
  TransponderRecord r = TransponderRecord::NewDefault(satId, tpId);
  r.SetFreq(freqKhz);
  r.SetSymbolRate(symbolRate);
  r.SetPolarisation(polarisation);
  return r;
}

ProgramRecord MakeProgram(uint16_t tpId, uint8_t satId, const std::string& name,
                          uint16_t serviceId) {
  ProgramRecord r = ProgramRecord::NewDefault(tpId, satId);
  r.SetProgName(name);
  r.SetServiceID(serviceId);
  // The PIDs are the same for each program, with the PCR on the video PID.
  r.SetPmtPid(100);
  r.SetVidPid(101);
  r.SetAudPid(102);
  r.SetPcrPid(101);
  return r;
}

ChannelDatabase BuildDatabase(int satellites, int transponders, int programs, bool shuffle) {
  std::vector<TransponderRecord> tps;
  for (int t = 0; t < transponders; ++t) {
    // Integer scaling gives each satellite one unbroken run of transponders: 3 satellites and 6
    // transponders give 0, 0, 1, 1, 2, 2. Without satellites, the transponders name satellite 0.
    const int sat = satellites ? t * satellites / transponders : 0;
    // 7919 and 2000 share no factor, so the first 2000 transponders get distinct frequencies from
    // 10700000 to 12699000 kHz; t = 1 gives 12619000.
    tps.push_back(MakeTransponder(static_cast<uint8_t>(sat), static_cast<uint16_t>(t),
                                  10700000 + static_cast<uint32_t>((t * 7919) % 2000) * 1000,
                                  27500, t % 2));
  }
  std::vector<ProgramRecord> progs;
  for (int p = 0; p < programs; ++p) {
    const int tp = transponders ? p * transponders / programs : 0;
    // The vector is still in ID order here, so index tp is also the transponder ID and SatID()
    // belongs to the right transponder. Shuffling before this loop would break that link.
    ProgramRecord r = MakeProgram(static_cast<uint16_t>(tp), tps.empty() ? 0 : tps[tp].SatID(),
                                  "Program " + std::to_string(p), static_cast<uint16_t>(p + 1));
    r.SetRadio(p % 10 == 9);
    progs.push_back(r);
  }
  if (shuffle) {
    std::mt19937 random(12345);
    std::shuffle(tps.begin(), tps.end(), random);
    std::shuffle(progs.begin(), progs.end(), random);
  }
  ChannelDatabase db;
  for (int s = 0; s < satellites; ++s) {
    SatelliteRecord satellite = MakeSatellite(static_cast<uint8_t>(s),
                                              "Satellite " + std::to_string(s),
                                              static_cast<int16_t>(s * 10));
    // Each on a DiSEqC 1.1 input and 22 kHz setting of its own, as a DBM file keeps them.
    satellite.SetDiSEqCMode(2);
    // Satellite 17 gets port 1 with tone 2; satellite 32 would repeat the port 0 and tone 0 of
    // satellite 0.
    satellite.SetDiSEqC11Port(static_cast<uint32_t>(s % 16));
    satellite.SetTone22k(s / 16 % 2 ? 2 : 0);
    db.AppendSatellite(satellite);
  }
  for (const TransponderRecord& t : tps) db.AppendTransponder(t);
  for (const ProgramRecord& p : progs) {
    db.AppendProgram(p.Radio() ? ProgramListKind::Radio : ProgramListKind::Tv, p);
  }
  return db;
}

ChannelDatabase BuildCleanList() {
  ChannelDatabase db;
  const std::pair<const char*, int16_t> satellites[] = {{"Astra", 192}, {"Hotbird", 130}};
  for (uint8_t s = 0; s < 2; ++s) {
    SatelliteRecord r = MakeSatellite(s, satellites[s].first, satellites[s].second);
    r.SetDiSEqCMode(1);
    r.SetDiSEqC10Port(s);
    db.AppendSatellite(r);
  }
  db.AppendTransponder(MakeTransponder(0, 0, 11494000, 22000, 0));
  db.AppendTransponder(MakeTransponder(0, 1, 12187000, 27500, 0));
  db.AppendTransponder(MakeTransponder(1, 2, 11034000, 27500, 1));
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(0, 0, "Das Erste", 1));
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(1, 0, "RTL", 2));
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(2, 1, "Rai 1", 3));
  ProgramRecord radio = MakeProgram(0, 0, "Radio One", 10);
  radio.SetRadio(1);
  // Replaces the 101 from MakeProgram with 8191, the null-packet PID of MPEG transport streams.
  radio.SetVidPid(8191);
  db.AppendProgram(ProgramListKind::Radio, radio);
  return db;
}

namespace {

template <typename List>
bool SameRecords(const List& a, const List& b) {
  // With both ends given, lists of different lengths compare unequal instead of being read past
  // the shorter one.
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace

bool SameData(const ChannelDatabase& a, const ChannelDatabase& b) {
  return SameRecords(a.Satellites(), b.Satellites()) &&
         SameRecords(a.Transponders(), b.Transponders()) &&
         SameRecords(a.TvPrograms(), b.TvPrograms()) &&
         SameRecords(a.RadioPrograms(), b.RadioPrograms());
}

}  // namespace tivane::testing
