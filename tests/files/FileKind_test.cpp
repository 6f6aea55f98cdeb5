#include "files/FileKind.h"

#include <gtest/gtest.h>

#include "support/DatabaseBuilder.h"
#include "support/DbmBuilder.h"
#include "support/ImageBuilder.h"
#include "support/SdxBuilder.h"
#include "support/TempFolder.h"

namespace tivane {
namespace {

using testing::BuildImage;
using testing::DbmBuilder;
using testing::ImageSpec;

FileKind KindOf(const std::vector<uint8_t>& bytes) {
  return DetectFileKind(bytes.data(), bytes.size(), bytes.size());
}

TEST(FileKind, DecidedByContent) {
  const ChannelDatabase db = testing::BuildDatabase(2, 2, 2);
  std::vector<uint8_t> wrongMagic = BuildImage(testing::ImageSpecOf(db, ImageKind::Current));
  wrongMagic[2] = 0x31;
  std::vector<uint8_t> bigCurrentImage;
  {
    ImageSpec spec;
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

TEST(FileKind, SatcoDXListsByTheirRecords) {
  const std::string record = testing::SdxRecordText({});
  const auto bytes = [](const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
  };
  EXPECT_EQ(KindOf(bytes(record)), FileKind::Sdx);
  EXPECT_EQ(KindOf(bytes("list of 2026\r\n" + record + "\r\n" + record)), FileKind::Sdx);
  EXPECT_EQ(KindOf(bytes("SATCODX")), FileKind::Sdx);  // a version it cannot read is still one
  EXPECT_EQ(KindOf(bytes(std::string("x\0", 2) + record)), FileKind::Unknown);
  EXPECT_EQ(KindOf(bytes("satcodx103")), FileKind::Unknown);
  EXPECT_STREQ(FileKindName(FileKind::Sdx), "sdx");

  testing::TempFolder folder;
  EXPECT_EQ(DetectFileKindOfFile(folder.Write("list.txt", std::string(1000, ' ') + record)),
            FileKind::Sdx);
  EXPECT_EQ(
      DetectFileKindOfFile(folder.Write("late.txt", std::string(kKindHeadSize, ' ') + record)),
      FileKind::Unknown);
}

TEST(FileKind, OfAFileReadsOnlyItsStart) {
  testing::TempFolder folder;
  const std::vector<uint8_t> dbm = DbmBuilder().Build();
  const std::string path = folder.Write("x.bin", std::string(dbm.begin(), dbm.end()));
  EXPECT_EQ(DetectFileKindOfFile(path), FileKind::Dbm);
  std::string error;
  EXPECT_EQ(DetectFileKindOfFile(folder.File("none"), &error), FileKind::Unknown);
  EXPECT_NE(error.find("none"), std::string::npos);
}

TEST(FileKind, Names) {
  EXPECT_STREQ(FileKindName(FileKind::Dbm), "dbm");
  EXPECT_STREQ(FileKindName(FileKind::ImageCurrent), "image-current");
  EXPECT_STREQ(FileKindName(FileKind::ImageAlternate), "image-alternate");
  EXPECT_STREQ(FileKindName(FileKind::ImagePrograms), "image-programs");
  EXPECT_STREQ(FileKindName(FileKind::Unknown), "unknown");
}

}  // namespace
}  // namespace tivane
