// SPDX-License-Identifier: GPL-3.0-or-later
// The channel sheet on paper: a heading, the TV and radio tables with their column titles on
// every page, the satellites' page, and "Page N of M" at each page's foot; for the printer and
// for a PDF file.
#pragma once

#include <QByteArray>
#include <QLocale>
#include <QPageSize>

#include "formats/ChannelSheet.h"
#include "formats/HtmlChannelList.h"

class QPagedPaintDevice;

namespace tivane {

// Letter where the locale's country uses it, A4 everywhere else.
QPageSize::PageSizeId PaperOfLocale(const QLocale& locale);

// Paints the sheet on `device`, page by page.
void PaintSheet(const ChannelSheet& sheet, const SheetHeading& heading, QPagedPaintDevice& device);

// The PDF of the sheet on paper of that size.
QByteArray SheetPdf(const ChannelSheet& sheet, const SheetHeading& heading,
                    QPageSize::PageSizeId paper);

}  // namespace tivane
