// SPDX-License-Identifier: GPL-3.0-or-later
// The printed channel list of the largest database (254 satellites, 3000 transponders, 4000
// programs) as a PDF, against a floor timed beside it: the same number of lines drawn one under
// another on the same PDF writer with no table layout. Counters: pages and bytes of the PDF.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "Repeated.h"
#include "app/SheetPrinting.h"
#include "support/DatabaseBuilder.h"

namespace {

using tivane::bench::RepeatedPaired;
using tivane::bench::TimePaired;

// `lines` lines of text on A4 pages, as many as fit, without measuring or eliding anything.
QByteArray PlainLinesPdf(int lines) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setResolution(300);
  QPainter painter(&writer);
  QFont font(QStringLiteral("Sans Serif"));
  font.setPointSizeF(9);
  painter.setFont(font);
  const double line = painter.fontMetrics().height() * 1.35;
  double y = 0;
  for (int i = 0; i < lines; ++i) {
    if (y + line > writer.height()) {
      writer.newPage();
      y = 0;
    }
    painter.drawText(QPointF(0, y + line), QStringLiteral("%1 Program %1 Satellite 19.2E").arg(i));
    y += line;
  }
  return bytes;
}

void BM_PdfOfTheLargestDatabase(benchmark::State& state) {
  const tivane::ChannelDatabase db = tivane::testing::BuildDatabase(254, 3000, 4000);
  const tivane::ChannelSheet sheet = tivane::BuildChannelSheet(db);
  const tivane::SheetHeading heading{"full.DBM", "2026-12-26 10:00"};
  QByteArray pdf;
  TimePaired(
      state, [] {}, [&] { pdf = tivane::SheetPdf(sheet, heading, QPageSize::A4); },
      [&] { benchmark::DoNotOptimize(PlainLinesPdf(4000 + 254)); });
  state.counters["bytes"] = static_cast<double>(pdf.size());
  state.counters["pages"] = static_cast<double>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r"));
}
BENCHMARK(BM_PdfOfTheLargestDatabase)->Apply(RepeatedPaired)->Iterations(3);

}  // namespace
