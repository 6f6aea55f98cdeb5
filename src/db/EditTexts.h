// Texts of the editing operations: undo step names and the summaries they report.
#pragma once

namespace tivane {

// "Undo Delete 3 programs", "Redo Sort programs by name".
constexpr const char* kUndoStepFormat = "Undo %s";
constexpr const char* kRedoStepFormat = "Redo %s";

// Step names: a verb and what it worked on ("Delete 3 programs", "Edit satellite").
constexpr const char* kStepCountedFormat = "%s %d %s";
constexpr const char* kStepSingleFormat = "%s %s";
constexpr const char* kSatelliteNoun = "satellite";
constexpr const char* kSatellitesNoun = "satellites";
constexpr const char* kTransponderNoun = "transponder";
constexpr const char* kTranspondersNoun = "transponders";
constexpr const char* kProgramNoun = "program";
constexpr const char* kProgramsNoun = "programs";

// What Apply order matched, by rule.
constexpr const char* kOrderSummaryFormat =
    "%d programs took the order of the other list: %d by service id with stream and network id, "
    "%d by service id and transponder, %d by name. %d without a match follow in their own order.";

}  // namespace tivane
