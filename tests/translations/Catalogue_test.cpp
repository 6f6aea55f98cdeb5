// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped translations: complete for today's sources, and each one keeps the placeholders,
// the mnemonic and the column separators of its English text.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>
#include <vector>

namespace tivane {
namespace {

// Checks the shipped translation catalogues in two ways. One test lets lupdate refresh a copy from
// the current sources and looks for texts without a finished translation. The other reads the
// shipped files as they are and compares the shape of each finished translation with that of its
// source. ReadCatalogue feeds both with entries, and the last test pins down what ShapeOf treats
// as equal.
struct Entry {
  QString source;
  QString translation;
  bool finished = false;
};

std::vector<Entry> ReadCatalogue(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  std::vector<Entry> entries;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("message")) {
      // Each message opens an entry, and the source and translation elements after it fill the
      // newest one. The checks for an empty list skip such elements outside a message.
      entries.emplace_back();
    } else if (xml.name() == QLatin1String("source") && !entries.empty()) {
      entries.back().source = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation") && !entries.empty()) {
      // Has to come before readElementText, which moves the reader on to the end tag, where the
      // attributes are gone.
      const QString type = xml.attributes().value(QLatin1String("type")).toString();
      entries.back().translation = xml.readElementText();
      // Qt marks open or dropped entries with a type such as "unfinished" or "vanished", so a
      // finished one has no type and some text.
      entries.back().finished = type.isEmpty() && !entries.back().translation.isEmpty();
    }
  }
  // An error also ends the loop above, so without this check a damaged file would pass as a short
  // one. Child elements inside a translation, such as plural forms, count as an error for
  // readElementText.
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return entries;
}

QStringList ShippedCatalogues() {
  return QString::fromUtf8(TIVANE_TS_FILES).split('|', Qt::SkipEmptyParts);
}

// The catalogue as lupdate makes it from today's sources, from a copy of the shipped one (the
// same options as the update_translations target).
std::vector<Entry> FreshCatalogue(const QString& shipped, const QTemporaryDir& folder) {
  // lupdate rewrites the file it is given, so it works on a copy and the shipped one stays
  // unchanged.
  const QString copy = folder.filePath(QFileInfo(shipped).fileName());
  EXPECT_TRUE(QFile::copy(shipped, copy));
  QStringList arguments = QString::fromUtf8(TIVANE_LUPDATE_OPTIONS).split('|', Qt::SkipEmptyParts);
  // The "@" makes lupdate read the source paths from a list file. The macro has to be a string
  // literal to be joined to it.
  arguments << QStringLiteral("@" TIVANE_TRANSLATED_SOURCES_LIST) << QStringLiteral("-ts") << copy;
  QProcess lupdate;
  lupdate.start(QStringLiteral(TIVANE_LUPDATE), arguments);
  EXPECT_TRUE(lupdate.waitForFinished(120000));
  EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
  return ReadCatalogue(copy);
}

// A text newly added to the sources is not yet in the shipped file; only after lupdate has run
// does it show up as unfinished.
TEST(Catalogue, EveryTextOfTheSourcesHasAFinishedTranslationInEachShippedLanguage) {
  const QStringList shipped = ShippedCatalogues();
  // Without a fixed number an empty list would skip the loop and pass. It has to change when a
  // language is added.
  ASSERT_EQ(shipped.size(), 2);
  for (const QString& catalogue : shipped) {
    QTemporaryDir folder;
    const std::vector<Entry> entries = FreshCatalogue(catalogue, folder);
    // Catches a run of lupdate that found next to no texts, which would leave nothing unfinished
    // to report.
    EXPECT_GT(entries.size(), 100u);
    // Collected first, so that one failure names all the missing texts of a language.
    std::string unfinished;
    for (const Entry& entry : entries) {
      if (!entry.finished) unfinished += "\n  " + entry.source.toStdString();
    }
    EXPECT_TRUE(unfinished.empty())
        << QFileInfo(catalogue).fileName().toStdString()
        << " lacks these translations (cmake --build build --target update_translations, then "
           "translate them):"
        << unfinished;
  }
}

// What a translation must keep of its source, in a form that compares: Qt's %1 markers as a
// set, printf conversions by position, the count of column separators, whether it has a mnemonic.
struct Shape {
  // Sorted with repeats kept: order does not matter, but "%1 %1" differs from "%1".
  std::vector<QString> qtMarkers;
  // Maps the argument position to length modifier and letter, so "%2$ld" gives 2 -> "ld". Flags,
  // width and precision are not compared.
  std::map<int, QString> conversions;
  qsizetype separators = 0;
  bool mnemonic = false;
  bool operator==(const Shape& other) const {
    return qtMarkers == other.qtMarkers && conversions == other.conversions &&
           separators == other.separators && mnemonic == other.mnemonic;
  }
};

Shape ShapeOf(const QString& text) {
  // Group 1 is the argument position, group 2 the length modifier and group 3 the conversion
  // letter or "%".
  static const QRegularExpression printf(QStringLiteral(
      R"(%(?:(\d+)\$)?[-+ #0]*\d*(?:\.\d+)?(hh|h|ll|l|z|j|t|L)?([diouxXcsfeEgGp%]))"));
  // The lookahead rules out printf positions. In "%12$s" it refuses "12" because of the "$", and
  // also "1" because a digit follows.
  static const QRegularExpression qtMarker(QStringLiteral(R"((?<!%)%(\d{1,2})(?![\d$]))"));
  // A single "&" directly before a letter or digit. "A & B" and the escaped "&&" have no mnemonic.
  static const QRegularExpression mnemonic(QStringLiteral(R"((?<!&)&(?!&)[\p{L}\p{N}])"));
  Shape shape;
  int next = 1;
  bool numbered = false;
  bool unnumbered = false;
  for (auto it = printf.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    // "%%" is matched so that it is used up as a pair. Otherwise the second "%" in "5 %% of" would
    // read as "% o", a conversion with a space flag.
    if (match.captured(3) == QLatin1String("%")) continue;
    (match.captured(1).isEmpty() ? unnumbered : numbered) = true;
    // Unnumbered conversions count up from 1, so "%s: %d" and "%2$d (%1$s)" both give 1 -> "s" and
    // 2 -> "d".
    const int position = match.captured(1).isEmpty() ? next++ : match.captured(1).toInt();
    shape.conversions[position] = match.captured(2) + match.captured(3);
  }
  // printf takes numbered conversions only when every conversion is numbered.
  if (numbered && unnumbered) shape.conversions[0] = QStringLiteral("numbered and unnumbered");
  for (auto it = qtMarker.globalMatch(text); it.hasNext();) {
    shape.qtMarkers.push_back(it.next().captured(1));
  }
  std::sort(shape.qtMarkers.begin(), shape.qtMarkers.end());
  shape.separators = text.count('|');
  shape.mnemonic = text.contains(mnemonic);
  return shape;
}

TEST(Catalogue, TranslationsKeepThePlaceholdersMnemonicAndSeparatorsOfTheirSource) {
  for (const QString& catalogue : ShippedCatalogues()) {
    for (const Entry& entry : ReadCatalogue(catalogue)) {
      // Unfinished entries are left to the completeness test and would only fail here a second
      // time.
      if (!entry.finished) continue;
      EXPECT_TRUE(ShapeOf(entry.source) == ShapeOf(entry.translation))
          << QFileInfo(catalogue).fileName().toStdString() << ": \""
          << entry.source.toStdString() << "\" -> \"" << entry.translation.toStdString() << '"';
    }
  }
}

TEST(Catalogue, TheShapeOfATextTellsWhatATranslationMustKeep) {
  // Positions 1 and 3 are both strings, so this reordering keeps the type of each argument.
  EXPECT_TRUE(ShapeOf(QStringLiteral("%s %d %s")) == ShapeOf(QStringLiteral("%3$s: %2$d %1$s")));
  EXPECT_TRUE(ShapeOf(QStringLiteral("%s: %d")) == ShapeOf(QStringLiteral("%2$d (%1$s)")));
  EXPECT_FALSE(ShapeOf(QStringLiteral("%s: %d")) == ShapeOf(QStringLiteral("%d: %s")));
  EXPECT_FALSE(ShapeOf(QStringLiteral("%s: %d")) == ShapeOf(QStringLiteral("%s: %2$d")));
  EXPECT_TRUE(ShapeOf(QStringLiteral("%1 of %2")) == ShapeOf(QStringLiteral("%2 içinde %1")));
  EXPECT_FALSE(ShapeOf(QStringLiteral("%1 of %2")) == ShapeOf(QStringLiteral("%1 von")));
  // Only the presence of a mnemonic counts; a translation may choose another letter.
  EXPECT_FALSE(ShapeOf(QStringLiteral("&Save")) == ShapeOf(QStringLiteral("Speichern")));
  EXPECT_TRUE(ShapeOf(QStringLiteral("A & B")) == ShapeOf(QStringLiteral("A und B")));
  EXPECT_FALSE(ShapeOf(QStringLiteral("a|b|c")) == ShapeOf(QStringLiteral("a|b")));
  EXPECT_TRUE(ShapeOf(QStringLiteral("100%% of %d")) == ShapeOf(QStringLiteral("%d (100 %%)")));
  // The "%5" inside "%%5" is not a Qt marker, because a "%" stands before it.
  EXPECT_TRUE(ShapeOf(QStringLiteral("5 %% of %d")) == ShapeOf(QStringLiteral("%%5 / %d")));
}

}  // namespace
}  // namespace tivane
