// SPDX-License-Identifier: GPL-3.0-or-later
// Editing operations on the database that the window's commands and drops are made of. Each is
// one change of the data; every one but a move marks the data modified.
#pragma once

#include <string>
#include <vector>

#include "db/ChannelDatabase.h"
#include "db/RowMoves.h"

namespace tivane {

// What the tree's selected item makes the list and the editing commands work on.
enum class SelectionContext { Satellite, Transponder, Program };

// Del in normal mode removes the record with its dependants; programs-only mode (Delete
// programs) removes just the programs under a satellite or transponder.
enum class DeleteMode { Normal, ProgramsOnly };

// The question asked once before a delete in that context and mode.
const char* DeleteQuestion(SelectionContext context, DeleteMode mode);

// Each delete returns the number of records removed. Programs are matched by their own SatID or
// TpID in both program lists.
int DeleteSatellite(ChannelDatabase& db, SatelliteNode satellite, DeleteMode mode);
int DeleteTransponder(ChannelDatabase& db, TransponderNode transponder, DeleteMode mode);
int DeleteProgram(ChannelDatabase& db, ProgramListKind list, ProgramNode program);

// What Add proposes for the person to edit, or why it cannot add (`refusal`, the text to show
// with a warning; the record is then meaningless).
template <typename Record>
struct AddProposal {
  const char* refusal = nullptr;
  Record record;
};
// A satellite with the smallest free SatID.
AddProposal<SatelliteRecord> ProposeSatellite(const ChannelDatabase& db);
// A transponder of `satellite` with the smallest free TpID.
AddProposal<TransponderRecord> ProposeTransponder(const ChannelDatabase& db,
                                                  const SatelliteRecord& satellite);
// A program on `transponder` for `list`, its Radio flag set to match.
AddProposal<ProgramRecord> ProposeProgram(const ChannelDatabase& db,
                                          const TransponderRecord& transponder,
                                          ProgramListKind list);

// What an Add did: the node of the new record, or the refusal text when the list is full.
template <typename Node>
struct AddResult {
  const char* refusal = nullptr;
  Node node{};
  bool Added() const { return refusal == nullptr; }
};
// Appends the (edited) proposal.
AddResult<SatelliteNode> AddSatellite(ChannelDatabase& db, const SatelliteRecord& record);
// Appends and regroups the transponders in `order`.
AddResult<TransponderNode> AddTransponder(ChannelDatabase& db, const TransponderRecord& record,
                                          TransponderOrder order);
// Appends to `list`; the Radio flag follows the list.
AddResult<ProgramNode> AddProgram(ChannelDatabase& db, ProgramListKind list, ProgramRecord record);

// Edit's store: the edited record replaces the node's.
void EditSatellite(ChannelDatabase& db, SatelliteNode node, const SatelliteRecord& record);
void EditTransponder(ChannelDatabase& db, TransponderNode node, const TransponderRecord& record);
void EditProgram(ChannelDatabase& db, ProgramListKind list, ProgramNode node,
                 const ProgramRecord& record);

// The satellite dialog's counts: transponders, TV and radio programs carrying that SatID.
struct SatelliteCounts {
  int transponders = 0;
  int tv = 0;
  int radio = 0;
};
SatelliteCounts CountsForSatellite(const ChannelDatabase& db, uint8_t satId);

// "%d %s%d": MHz, "V" (any polarisation but 0) or "H", symbol rate.
std::string TransponderLabel(const TransponderRecord& transponder);
// The label of the transponder with that TpID; empty when there is none.
std::string TransponderLabel(const ChannelDatabase& db, uint16_t tpId);

// Moves do not mark the data modified. Each gathers the dragged nodes (in ascending row order)
// around `target` in their relative order: those before the target in the selection go in front of
// it; when the target is itself dragged, those after it go behind it. A target of end() moves them
// all to the end of the list.
void MoveSatellites(ChannelDatabase& db, const std::vector<SatelliteNode>& dragged,
                    SatelliteNode target);
void MoveTransponders(ChannelDatabase& db, const std::vector<TransponderNode>& dragged,
                      TransponderNode target);
void MovePrograms(ChannelDatabase& db, ProgramListKind kind,
                  const std::vector<ProgramNode>& dragged, ProgramNode target);

// The drops of rows of a table that shows the records `shown`, in turn, with the moves above;
// rows and targets are rows of the table before the first drop, a target past its last row is
// the end of the list. The data is marked modified.
void DropRows(ChannelDatabase& db, const std::vector<SatelliteNode>& shown,
              const std::vector<RowDrop>& drops);
void DropRows(ChannelDatabase& db, const std::vector<TransponderNode>& shown,
              const std::vector<RowDrop>& drops);
void DropRows(ChannelDatabase& db, ProgramListKind kind, const std::vector<ProgramNode>& shown,
              const std::vector<RowDrop>& drops);

}  // namespace tivane
