// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ToolbarImages.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>

namespace tivane {
namespace {

const QColor kBlue(30, 90, 200);
const QColor kGreen(20, 140, 60);
const QColor kRed(200, 40, 40);

// A receiver box at the bottom of the image.
void DrawReceiver(QPainter& p) {
  // Pen, brush and font stay set on the painter from one helper to the next, so each shape sets
  // the ones it depends on before drawing.
  p.setPen(QPen(QColor(40, 40, 40), 1));
  p.setBrush(QColor(70, 90, 120));
  p.drawRoundedRect(QRectF(3, 26, 26, 9), 2, 2);
  p.setBrush(QColor(120, 230, 120));
  p.drawEllipse(QPointF(24, 30.5), 1.5, 1.5);
}

// The shaft ends at `to`, but the head reaches 4 pixels beyond it, so callers leave that room: the
// arrow to (16, 18) has its tip at y = 22, above the receiver box that starts at 26.
void DrawArrow(QPainter& p, QPointF from, QPointF to, const QColor& color) {
  p.setPen(QPen(color, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(from, to);
  // A unit vector along the arrow; the lower bound of 1 avoids dividing by zero when both points
  // are the same.
  const QPointF dir = (to - from) / std::max(1.0, QLineF(from, to).length());
  // The direction turned by a right angle. For a downward arrow dir is (0, 1) and side is (-1, 0),
  // so a head at (16, 18) has its back corners at (11, 15) and (21, 15).
  const QPointF side(-dir.y(), dir.x());
  QPainterPath head;
  head.moveTo(to + dir * 4);
  head.lineTo(to - dir * 3 + side * 5);
  head.lineTo(to - dir * 3 - side * 5);
  head.closeSubpath();
  // Without this the 3-pixel pen of the shaft would also run round the head and make it larger.
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawPath(head);
}

void DrawDocument(QPainter& p, const QColor& fold, const QString& label) {
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.setBrush(Qt::white);
  QPainterPath page;
  page.moveTo(6, 4);
  page.lineTo(20, 4);
  page.lineTo(26, 10);
  page.lineTo(26, 34);
  page.lineTo(6, 34);
  page.closeSubpath();
  p.drawPath(page);
  p.setBrush(fold);
  p.drawRect(QRectF(6, 20, 20, 10));
  // Text takes the pen's colour, not the brush's.
  p.setPen(Qt::white);
  QFont font = p.font();
  font.setPixelSize(8);
  font.setBold(true);
  p.setFont(font);
  p.drawText(QRectF(6, 20, 20, 10), Qt::AlignCenter, label);
}

// The sheet ends at (28, 32); the add, edit and delete pictures draw their marks over its lower
// right part afterwards, so this has to come first.
void DrawRecord(QPainter& p, const QColor& color) {
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(4, 8, 24, 24));
  p.setPen(QPen(color, 2));
  // Three lines, at y = 14, 20 and 26.
  for (int y = 14; y <= 26; y += 6) p.drawLine(QPointF(8, y), QPointF(24, y));
}

void DrawToDvb(QPainter& p) {
  DrawReceiver(p);
  DrawArrow(p, QPointF(16, 3), QPointF(16, 18), kBlue);
}

void DrawFromDvb(QPainter& p) {
  DrawReceiver(p);
  DrawArrow(p, QPointF(16, 20), QPointF(16, 6), kGreen);
}

void DrawUpgrade(QPainter& p) {
  DrawReceiver(p);
  p.setPen(QPen(QColor(200, 140, 0), 2));
  p.setBrush(QColor(250, 200, 60));
  p.drawEllipse(QPointF(16, 12), 8, 8);
  p.setPen(QPen(Qt::white, 2));
  // The stem and the two strokes of the arrowhead, which meet at (16, 7) just above the stem's
  // end.
  p.drawLine(QPointF(16, 16), QPointF(16, 8));
  p.drawLine(QPointF(12, 11), QPointF(16, 7));
  p.drawLine(QPointF(20, 11), QPointF(16, 7));
}

void DrawCancel(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  // Centred in the 32x38 image; the radius of 12 leaves 4 pixels at the left and right, enough for
  // the outline added later.
  p.drawEllipse(QPointF(16, 19), 12, 12);
  p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(11, 14), QPointF(21, 24));
  p.drawLine(QPointF(21, 14), QPointF(11, 24));
}

void DrawOpenDbm(QPainter& p) { DrawDocument(p, kBlue, QStringLiteral("DBM")); }

void DrawOpenBin(QPainter& p) { DrawDocument(p, QColor(110, 110, 110), QStringLiteral("BIN")); }

void DrawAdd(QPainter& p) {
  DrawRecord(p, kBlue);
  p.setPen(QPen(kGreen, 3));
  // The plus is centred on (24, 31), over the sheet's corner, and its lower end at y = 36 stays
  // inside the 38-pixel height.
  p.drawLine(QPointF(24, 26), QPointF(24, 36));
  p.drawLine(QPointF(19, 31), QPointF(29, 31));
}

void DrawEdit(QPainter& p) {
  DrawRecord(p, kBlue);
  p.setPen(QPen(QColor(200, 140, 0), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(14, 32), QPointF(28, 18));
}

void DrawDel(QPainter& p) {
  DrawRecord(p, kBlue);
  p.setPen(QPen(kRed, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(18, 26), QPointF(28, 36));
  p.drawLine(QPointF(28, 26), QPointF(18, 36));
}

void DrawAbout(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kBlue);
  p.drawEllipse(QPointF(16, 19), 12, 12);
  p.setPen(Qt::white);
  QFont font = p.font();
  font.setPixelSize(16);
  font.setBold(true);
  p.setFont(font);
  // The text box is the square around the circle, so centring in it centres the letter in the
  // circle.
  p.drawText(QRectF(4, 7, 24, 24), Qt::AlignCenter, QStringLiteral("i"));
}

void DrawExit(QPainter& p) {
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.setBrush(QColor(150, 100, 60));
  p.drawRect(QRectF(8, 5, 16, 30));
  p.setBrush(QColor(240, 220, 120));
  p.drawEllipse(QPointF(20, 21), 1.5, 1.5);
}

// The pictures in the order of the toolbar's images.
constexpr std::array<void (*)(QPainter&), 11> kPictures = {
    DrawToDvb, DrawFromDvb, DrawUpgrade, DrawCancel, DrawOpenDbm, DrawOpenBin,
    DrawAdd,   DrawEdit,    DrawDel,     DrawAbout,  DrawExit};

// The picture with a one-pixel outline in `outline` around everything drawn, under it.
QPixmap Outlined(const QImage& drawn, const QColor& outline) {
  // Read and written a line at a time: a pixel call per pixel costs more than the drawing.
  const QImage source = drawn.convertToFormat(QImage::Format_ARGB32);
  // The outline goes into an image of its own: written into the source, its pixels would count as
  // drawn ones and the outline would spread as the loop goes on.
  QImage result(source.size(), QImage::Format_ARGB32);
  result.fill(Qt::transparent);
  const int width = source.width();
  const int height = source.height();
  // Positions outside the image count as empty, so the neighbour tests below need no special case
  // at the borders. Antialiased edge pixels count as drawn from about half opacity (128 of 255).
  auto opaque = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < width && y < height &&
           qAlpha(reinterpret_cast<const QRgb*>(source.constScanLine(y))[x]) >= 128;
  };
  for (int y = 0; y < height; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < width; ++x) {
      // The pixel itself or one of its four direct neighbours is drawn; diagonals do not count. A
      // single drawn pixel thus yields a plus of five, whose centre the picture then covers.
      if (opaque(x, y) || opaque(x - 1, y) || opaque(x + 1, y) || opaque(x, y - 1) ||
          opaque(x, y + 1)) {
        line[x] = outline.rgba();
      }
    }
  }
  QPainter p(&result);
  // Drawn last so that the picture lies over the outline colour; its half-transparent edges blend
  // with that colour instead of the window behind.
  p.drawImage(0, 0, drawn);
  return QPixmap::fromImage(result);
}

}  // namespace

QPixmap ToolbarImage(int index, const QPalette& palette) {
  QImage picture(kToolbarImageWidth, kToolbarImageHeight, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  // An unknown index gives an empty image of the usual size, so the caller's layout does not
  // change.
  if (index < 0 || static_cast<size_t>(index) >= kPictures.size()) {
    return QPixmap::fromImage(picture);
  }
  {
    // The inner block ends the painter before Outlined() reads the image.
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    kPictures[static_cast<size_t>(index)](p);
  }
  return Outlined(picture, palette.color(QPalette::WindowText));
}

// The names follow the order of kPictures; a button added or moved in one table has to be changed
// in the other. Unlike ToolbarImage(), an index outside 0 to 10 throws std::out_of_range in at(),
// a negative one because it becomes a huge size_t.
QIcon ToolbarIcon(int index) {
  // The icon theme's names of the eleven pictures, from the freedesktop naming list.
  static constexpr std::array<const char*, 11> kThemeNames = {
      "go-down",                 // To DVB
      "go-up",                   // From DVB
      "system-software-update",  // Upgrade SW
      "process-stop",            // Cancel
      "document-open",           // Open DBM
      "drive-removable-media",   // Open Bin
      "list-add",                // Add
      "document-properties",     // Edit
      "edit-delete",             // Del
      "help-about",              // About
      "application-exit",        // Exit
  };
  const QString name = QString::fromLatin1(kThemeNames.at(static_cast<size_t>(index)));
  // The drawn image takes its outline from the application palette at this moment, so after a
  // change between light and dark colours the icon has to be made again.
  return QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name) : QIcon(ToolbarImage(index));
}

QIcon ApplicationIcon() {
  QIcon own;
  const QDir pictures(QStringLiteral(":/icons"));
  // Each file adds a picture to the same icon, from which QIcon picks by the size asked for.
  for (const QString& file : pictures.entryList({QStringLiteral("*.png")})) {
    own.addFile(pictures.filePath(file));
  }
  // The built-in icon is only the fallback for a theme without this name.
  return QIcon::fromTheme(QString::fromLatin1(kApplicationId), own);
}

}  // namespace tivane
