#include "db/ProgramRecord.h"
#include "db/SatelliteRecord.h"
#include "db/TransponderRecord.h"

namespace tivane {

SatelliteRecord SatelliteRecord::NewDefault(uint8_t satId) {
  SatelliteRecord r;
  r.SetSatID(satId);
  r.SetName("UNDEFINED");
  r.SetLNBFreqLow(9750);
  r.SetLNBFreqHigh(10600);
  r.SetLNBType(1);
  return r;
}

TransponderRecord TransponderRecord::NewDefault(uint8_t satId, uint16_t tpId) {
  TransponderRecord r;
  r.SetSpare(0xFF);
  r.SetSatID(satId);
  r.SetTpID(tpId);
  return r;
}

ProgramRecord ProgramRecord::NewDefault(uint16_t tpId, uint8_t satId) {
  ProgramRecord r;
  r.SetTpID(tpId);
  r.SetSatID(satId);
  r.SetProgName("UNDEFINED");
  r.SetAC3Pid(0x1FFD);
  return r;
}

}  // namespace tivane
