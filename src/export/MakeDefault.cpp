#include "export/MakeDefault.h"

#include "common/AtomicFile.h"
#include "common/TextFormat.h"
#include "export/DefaultSources.h"
#include "export/ExportTexts.h"
#include "files/ImageFile.h"

namespace tivane {
namespace {

bool Report(bool written, const std::string& path, MakeDefaultResult& result, Reporter& reporter) {
  if (written) {
    result.written.push_back(path);
  } else {
    reporter.Message(FormatText(export_texts::kCannotCreateFile, path.c_str()), Icon::Error,
                     Buttons::Ok);
  }
  return written;
}

}  // namespace

MakeDefaultFiles MakeDefaultFileNames(const LocalTime& t) {
  const int year = t.year % 2000;
  return {FormatText(export_texts::kSatTpSourceName, year, t.month, t.day, t.hour, t.minute),
          FormatText(export_texts::kProgSourceName, year, t.month, t.day, t.hour, t.minute),
          FormatText(export_texts::kProgImageName, year, t.month, t.day, t.hour, t.minute)};
}

MakeDefaultResult ExportDefaultDatabase(ChannelDatabase& db, const std::string& folder,
                                        const Clock& clock, Reporter& reporter,
                                        TransponderOrder order) {
  const MakeDefaultFiles names = MakeDefaultFileNames(clock());
  db.Normalize(order);
  MakeDefaultResult result;
  const std::string satTp = folder + "/" + names.satTpSource;
  if (!Report(WriteFileAtomically(satTp, SatTpSourceText(db)), satTp, result, reporter)) {
    return result;
  }
  const std::string progSource = folder + "/" + names.progSource;
  if (!Report(WriteFileAtomically(progSource, ProgSourceText(db)), progSource, result, reporter)) {
    return result;
  }
  const std::string progImage = folder + "/" + names.progImage;
  if (!Report(WriteProgramsImage(progImage, db).written, progImage, result, reporter)) {
    return result;
  }
  result.succeeded = true;
  reporter.Message(export_texts::kCreatedSuccessfully, Icon::None, Buttons::Ok);
  return result;
}

}  // namespace tivane
