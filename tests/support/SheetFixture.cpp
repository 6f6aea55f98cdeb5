// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SheetFixture.h"

#include "db/SatellitePlace.h"
#include "support/DatabaseBuilder.h"

namespace tivane::testing {

// Builds the same small database on every call, appending satellites first, then transponders,
// then programs. The leading numbers given to the Make functions tie the records together:
// programs made with (2, 1) go with the transponder made with (1, 2), so renumbering one means
// changing the others.
ChannelDatabase SheetDatabase() {
  ChannelDatabase db;
  SatelliteRecord astra = MakeSatellite(0, "Astra 19.2E");
  // Positions are in tenths of a degree: 192 is 19.2E.
  SetOrbitalPosition(astra, 192);
  // The angle brackets are markup characters, which a sheet has to carry as plain text.
  SatelliteRecord hotbird = MakeSatellite(1, "Hotbird <13E>");
  SetOrbitalPosition(hotbird, 130);
  hotbird.SetDiSEqCMode(1);
  hotbird.SetDiSEqC10Port(1);
  db.AppendSatellite(astra);
  db.AppendSatellite(hotbird);
  db.AppendTransponder(MakeTransponder(0, 0, 11493750, 22000, 0));
  db.AppendTransponder(MakeTransponder(0, 1, 12109500, 27500, 0));
  db.AppendTransponder(MakeTransponder(1, 2, 10992000, 27500, 1));
  ProgramRecord first = MakeProgram(0, 0, "Das Erste", 28106);
  // Sets bits 0 and 2 and leaves bit 1 clear between them.
  first.SetFavourite(0x05);
  ProgramRecord second = MakeProgram(0, 0, "ZDF", 28006);
  second.SetLock(1);
  // A leading "=" starts a formula in spreadsheets and "&" is special in markup.
  ProgramRecord third = MakeProgram(1, 0, "=RTL & Co", 12003);
  third.SetFreeCA(1);
  ProgramRecord fourth = MakeProgram(2, 1, "Rai 1", 3401);
  ProgramRecord radio = MakeProgram(2, 1, "Radio 1", 3411);
  radio.SetRadio(1);
  db.AppendProgram(ProgramListKind::Tv, first);
  db.AppendProgram(ProgramListKind::Tv, second);
  db.AppendProgram(ProgramListKind::Tv, third);
  db.AppendProgram(ProgramListKind::Tv, fourth);
  db.AppendProgram(ProgramListKind::Radio, radio);
  return db;
}

}  // namespace tivane::testing
