// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileKind.h"

#include <gtest/gtest.h>

#include "support/DatabaseBuilder.h"
#include "support/DbmBuilder.h"
#include "support/ImageBuilder.h"

namespace tivane {
namespace {

using testing::BuildImage;
using testing::DbmBuilder;
using testing::ImageSpec;

// Checks that a file's kind is decided from its bytes alone, with no file name involved. Sample
// DBM files and images are built in memory, some damaged on purpose, and each goes through the
// same helper. A wrong checksum or image length does not hide the kind, but an unknown Magic or an
// impossible DataLength does.
FileKind KindOf(const std::vector<uint8_t>& bytes) {
  return DetectFileKind(bytes.data(), bytes.size(), bytes.size());
}

TEST(FileKind, DecidedByContent) {
  const ChannelDatabase db = testing::BuildDatabase(2, 2, 2);
  std::vector<uint8_t> wrongMagic = BuildImage(testing::ImageSpecOf(db, ImageKind::Current));
  // One changed byte is enough to make the header match no known image kind.
  wrongMagic[2] = 0x31;
  std::vector<uint8_t> bigCurrentImage;
  {
    ImageSpec spec;
    // 800000 trailer bytes make this image larger than the 785258 bytes a minimal DBM file takes,
    // so size alone cannot settle the kind.
    spec.trailer.assign(800000, 0x01);
    spec.hasTrailer = 1;
    bigCurrentImage = BuildImage(spec);
  }
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    FileKind kind;
  };
  const Case cases[] = {
      {"DBM", DbmBuilder().Build(), FileKind::Dbm},
      {"DBM with a wrong checksum", DbmBuilder().Build(false), FileKind::Dbm},
      {"DBM with a tail", DbmBuilder().Tail({1, 2, 3}).Build(), FileKind::Dbm},
      {"DBM whose DataLength is too big", DbmBuilder().DataLength(900000).Build(),
       FileKind::Unknown},
      {"current image", BuildImage(testing::ImageSpecOf(db, ImageKind::Current)),
       FileKind::ImageCurrent},
      {"large current image", bigCurrentImage, FileKind::ImageCurrent},
      {"alternate image", BuildImage(testing::ImageSpecOf(db, ImageKind::Alternate)),
       FileKind::ImageAlternate},
      {"programs image", BuildImage(testing::ImageSpecOf(db, ImageKind::ProgramsOnly)),
       FileKind::ImagePrograms},
      {"image with a wrong length still names its kind",
       [&] {
         // The extra byte makes the length wrong. Detection still names the kind, which leaves
         // judging the length to the loader.
         auto b = BuildImage(testing::ImageSpecOf(db, ImageKind::Alternate));
         b.push_back(0);
         return b;
       }(),
       FileKind::ImageAlternate},
      {"unknown Magic", wrongMagic, FileKind::Unknown},
      {"text", {'h', 'e', 'l', 'l', 'o'}, FileKind::Unknown},
      {"empty", {}, FileKind::Unknown},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KindOf(c.bytes), c.kind) << c.name;
  }
}

}  // namespace
}  // namespace tivane
