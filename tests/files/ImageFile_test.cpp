// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ImageFile.h"

#include <gtest/gtest.h>

#include "common/InputBytes.h"
#include "support/DatabaseBuilder.h"
#include "support/ImageBuilder.h"
#include "support/TempFolder.h"

namespace tivane {
namespace {

using testing::BuildDatabase;
using testing::BuildImage;
using testing::ImageSpec;
using testing::PatternRecord;
using testing::TempFolder;

// Exercises loading a channel image into a database and writing a programs-only image back out. An
// image is described by a spec, turned into bytes and loaded, and then the result and the database
// are both examined. Structural faults refuse the image and leave the old content in place, while
// a checksum mismatch in a current image is only reported. How programs are split into TV and
// radio depends on the image kind and the layout version.
ImageLoadResult Load(const std::vector<uint8_t>& bytes, ChannelDatabase& db) {
  return LoadImageBytes(bytes.data(), bytes.size(), db);
}

// Gives 2 satellites, 3 transponders and 4 programs; the altered counts in the refusal cases are
// chosen against these numbers.
ImageSpec SmallSpec(ImageKind kind) {
  ImageSpec spec = testing::ImageSpecOf(BuildDatabase(2, 3, 4), kind);
  return spec;
}

struct RefusalCase {
  const char* name;
  std::vector<uint8_t> bytes;
};

// Works on its own copy, so one good image can serve several cases. Growing pads with zeros and
// shrinking cuts the end, while the header keeps its old BodySize.
std::vector<uint8_t> Resized(std::vector<uint8_t> bytes, size_t size) {
  bytes.resize(size, 0);
  return bytes;
}

std::vector<RefusalCase> RefusalCases() {
  // The change is applied before the bytes are built, so each case starts from a fresh valid spec
  // and differs from it in one respect.
  auto spec = [](ImageKind kind, auto change) {
    ImageSpec s = SmallSpec(kind);
    change(s);
    return BuildImage(s);
  };
  const std::vector<uint8_t> good = BuildImage(SmallSpec(ImageKind::Current));
  // 31 bytes is one short of the 32-byte header. The other length cases keep a complete header and
  // miss the announced size by a single byte.
  return {
      {"no header", Resized(good, 31)},
      {"one byte longer than BodySize + 32", Resized(good, good.size() + 1)},
      {"one byte shorter than BodySize + 32", Resized(good, good.size() - 1)},
      {"unknown Magic", spec(ImageKind::Current, [](ImageSpec& s) { s.magic = 0x00310000; })},
      {"current with layout version 2",
       spec(ImageKind::Current, [](ImageSpec& s) { s.layoutVersion = 2; })},
      {"current with layout version 4",
       spec(ImageKind::Current, [](ImageSpec& s) { s.layoutVersion = 4; })},
      {"alternate with layout version 1",
       spec(ImageKind::Alternate, [](ImageSpec& s) { s.layoutVersion = 1; })},
      {"programs-only with layout version 4",
       spec(ImageKind::ProgramsOnly, [](ImageSpec& s) { s.layoutVersion = 4; })},
      {"current with a negative count", spec(ImageKind::Current,
                                             [](ImageSpec& s) {
                                               // -1 + 5 still adds up to the 4 programs present, so
                                               // a check on the total alone would let this through;
                                               // the sign has to be checked for each count.
                                               s.counts = ImageCounts{2, 3, -1, 5};
                                             })},
      {"current shorter than its blocks", spec(ImageKind::Current,
                                               [](ImageSpec& s) {
                                                 // Claims a third satellite where only two were
                                                 // written, so the blocks would run past the end of
                                                 // the body.
                                                 s.counts = ImageCounts{3, 3, 4, 0};
                                               })},
      {"alternate with a negative count", spec(ImageKind::Alternate,
                                               [](ImageSpec& s) {
                                                 s.counts = ImageCounts{2, -3, 4, 0};
                                               })},
      {"alternate shorter than its blocks", spec(ImageKind::Alternate,
                                                 [](ImageSpec& s) {
                                                   s.counts = ImageCounts{2, 3, 5, 0};
                                                 })},
      {"programs-only with a negative count", spec(ImageKind::ProgramsOnly,
                                                   [](ImageSpec& s) {
                                                     s.counts = ImageCounts{0, 0, 4, -2};
                                                   })},
      {"programs-only shorter than its records", spec(ImageKind::ProgramsOnly,
                                                      [](ImageSpec& s) {
                                                        // 4 + 1 claims five programs, but only four records
                                                        // follow.
                                                        s.counts = ImageCounts{0, 0, 4, 1};
                                                      })},
      // Identities no receiver gives: regrouping would copy records once per repetition.
      {"current with a SatID used twice", spec(ImageKind::Current,
                                               [](ImageSpec& s) {
                                                 s.satellites[1].SetSatID(s.satellites[0].SatID());
                                               })},
      {"alternate with a TpID used twice", spec(ImageKind::Alternate,
                                                [](ImageSpec& s) {
                                                  // The repeated TpID sits on the first and third
                                                  // transponders, so comparing neighbours only would
                                                  // miss it.
                                                  s.transponders[2].SetTpID(s.transponders[0].TpID());
                                                })},
      {"current with 256 satellites", spec(ImageKind::Current,
                                           [](ImageSpec& s) {
                                             s.satellites.clear();
                                             for (int i = 0; i < 256; ++i) {
                                               s.satellites.push_back(PatternRecord<SatelliteRecord>(i));
                                               // Gives every satellite its own SatID from 0 to 255,
                                               // so a repeated identity cannot be the reason for
                                               // the refusal; the number of satellites is.
                                               s.satellites.back().SetSatID(static_cast<uint8_t>(i));
                                             }
                                           })},
  };
}

TEST(ImageFile, EveryRefusedImageSaysSoAndChangesNothing) {
  for (const RefusalCase& c : RefusalCases()) {
    SCOPED_TRACE(c.name);
    ChannelDatabase db = BuildDatabase(1, 1, 1);
    // Set to true because a successful current load clears this flag. Finding it still set
    // afterwards shows that a refused load did not touch it.
    db.SetUnlinkedImage(true);
    const ChannelDatabase before = db;
    const ImageLoadResult r = Load(c.bytes, db);
    EXPECT_FALSE(r.loaded);
    EXPECT_EQ(r.message, "Invalid database file!");
    EXPECT_FALSE(r.detail.empty());
    EXPECT_EQ(db.Satellites(), before.Satellites());
    EXPECT_EQ(db.Transponders(), before.Transponders());
    EXPECT_EQ(db.TvPrograms(), before.TvPrograms());
    EXPECT_TRUE(db.UnlinkedImage());
  }
}

TEST(ImageFile, CurrentImageLoadsEveryRecordUnchanged) {
  const ChannelDatabase source = BuildDatabase(3, 6, 30, true);
  ChannelDatabase db = BuildDatabase(1, 1, 1);
  // Starts from other records and a set flag, so the checks below prove that the load replaces the
  // old lists and clears the flag.
  db.SetUnlinkedImage(true);
  const ImageLoadResult r = Load(BuildImage(testing::ImageSpecOf(source, ImageKind::Current)), db);
  EXPECT_TRUE(r.loaded);
  EXPECT_EQ(r.kind, ImageKind::Current);
  EXPECT_TRUE(r.checksumMatched);
  EXPECT_EQ(r.message, "");
  EXPECT_EQ(db.Satellites(), source.Satellites());
  EXPECT_EQ(db.Transponders(), source.Transponders());
  EXPECT_EQ(db.TvPrograms(), source.TvPrograms());
  EXPECT_EQ(db.RadioPrograms(), source.RadioPrograms());
  EXPECT_FALSE(db.UnlinkedImage());
}

// The stored checksum matches exactly when HasTrailer and the summing of the trailer agree, so all
// four combinations are tried.
TEST(ImageFile, TrailerCountsInTheChecksumOnlyWhenAnnounced) {
  struct Case {
    const char* name;
    uint8_t hasTrailer;
    bool checksumOverTrailer;
    bool matches;
  };
  const Case cases[] = {
      {"HasTrailer 1, trailer summed", 1, true, true},
      {"HasTrailer 1, trailer not summed", 1, false, false},
      {"HasTrailer 0, trailer summed", 0, true, false},
      {"HasTrailer 0, trailer not summed", 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ImageSpec spec = SmallSpec(ImageKind::Current);
    spec.trailer.assign(100, 0x5A);
    spec.hasTrailer = c.hasTrailer;
    // Built without a trailer, so the bytes after the 32-byte header are the records and nothing
    // else.
    std::vector<uint8_t> records = BuildImage(SmallSpec(ImageKind::Current));
    const uint32_t recordSum = ByteSum(records.data() + 32, records.size() - 32);
    // The trailer adds 100 * 0x5A = 9000 to the sum.
    spec.checksum = c.checksumOverTrailer ? recordSum + 100 * 0x5A : recordSum;
    ChannelDatabase db;
    const ImageLoadResult r = Load(BuildImage(spec), db);
    // A mismatch only sets the message; the records are loaded all the same, as the counts below
    // confirm.
    EXPECT_TRUE(r.loaded);
    EXPECT_EQ(r.checksumMatched, c.matches);
    EXPECT_EQ(r.message, c.matches ? "" : "Check sum error");
    EXPECT_EQ(db.SatelliteCount(), 2);
    EXPECT_EQ(db.TvCount() + db.RadioCount(), 4);
  }
}

TEST(ImageFile, ProgramsAreFiledByTheirRadioFlagInFileOrder) {
  ProgramRecord radio = PatternRecord<ProgramRecord>(1);
  radio.SetRadio(1);
  ProgramRecord tv1 = PatternRecord<ProgramRecord>(2);
  tv1.SetRadio(0);
  ProgramRecord tv2 = PatternRecord<ProgramRecord>(3);
  tv2.SetRadio(0);
  for (ImageKind kind : {ImageKind::Current, ImageKind::Alternate}) {
    ImageSpec spec;
    spec.kind = kind;
    // The radio program stands between the two TV programs, so no cut by position could give the
    // expected lists. Only the flag can, and tv1 must stay ahead of tv2.
    spec.programs = {tv1, radio, tv2};
    ChannelDatabase db;
    const ImageLoadResult r = Load(BuildImage(spec), db);
    ASSERT_TRUE(r.loaded);
    EXPECT_EQ(db.TvPrograms(), (ProgramList{tv1, tv2}));
    EXPECT_EQ(db.RadioPrograms(), ProgramList{radio});
  }
}

TEST(ImageFile, TheReceiversOwnLayoutFilesProgramsByPosition) {
  // Layout version 0 is what a receiver sends (its backups keep it): the first TvCount
  // programs are TV whatever their Radio flag says, as a download reads them.
  ProgramRecord flaggedRadio = PatternRecord<ProgramRecord>(6);
  flaggedRadio.SetRadio(1);
  ProgramRecord unflagged = PatternRecord<ProgramRecord>(7);
  unflagged.SetRadio(0);
  ImageSpec spec;
  spec.layoutVersion = kLayoutVersionUpload;
  spec.programs = {flaggedRadio, unflagged};
  // One TV and one radio program, with flags that say the opposite of their positions. Filing by
  // flag would swap the two lists.
  spec.counts = ImageCounts{0, 0, 1, 1};
  ChannelDatabase db;
  const ImageLoadResult r = Load(BuildImage(spec), db);
  ASSERT_TRUE(r.loaded) << r.detail;
  EXPECT_EQ(db.TvPrograms(), ProgramList{flaggedRadio});
  EXPECT_EQ(db.RadioPrograms(), ProgramList{unflagged});
}

TEST(ImageFile, ProgramsOnlyImageFilesByPositionAndSetsUnlinkedImage) {
  ProgramRecord first = PatternRecord<ProgramRecord>(4);
  // The flags contradict the positions here too, so the result shows that the counts 1 and 1
  // decide and the flags are ignored.
  first.SetRadio(1);
  ProgramRecord second = PatternRecord<ProgramRecord>(5);
  second.SetRadio(0);
  ImageSpec spec;
  spec.kind = ImageKind::ProgramsOnly;
  spec.programs = {first, second};
  spec.counts = ImageCounts{0, 0, 1, 1};
  // The database starts with satellites and transponders. This image kind brings none, and the old
  // ones must go rather than stay beside programs they do not belong to.
  ChannelDatabase db = BuildDatabase(2, 2, 2);
  const ImageLoadResult r = Load(BuildImage(spec), db);
  ASSERT_TRUE(r.loaded);
  EXPECT_EQ(r.kind, ImageKind::ProgramsOnly);
  EXPECT_EQ(db.TvPrograms(), ProgramList{first});
  EXPECT_EQ(db.RadioPrograms(), ProgramList{second});
  EXPECT_TRUE(db.Satellites().empty());
  EXPECT_TRUE(db.Transponders().empty());
  EXPECT_TRUE(db.UnlinkedImage());
}

TEST(ImageFile, ProgramsOnlyChecksumIsNotChecked) {
  ImageSpec spec = SmallSpec(ImageKind::ProgramsOnly);
  // An arbitrary wrong value: in a current image it would produce "Check sum error", here the
  // message stays empty.
  spec.checksum = 12345;
  ChannelDatabase db;
  const ImageLoadResult r = Load(BuildImage(spec), db);
  EXPECT_TRUE(r.loaded);
  EXPECT_EQ(r.message, "");
}

TEST(ImageFile, AlternateImageWith255Satellites) {
  ImageSpec spec;
  spec.kind = ImageKind::Alternate;
  for (int i = 0; i < 255; ++i) spec.satellites.push_back(PatternRecord<SatelliteRecord>(i));
  spec.checksum = 1;  // not checked
  ChannelDatabase db;
  const std::vector<uint8_t> bytes = BuildImage(spec);
  // 255 fills an unsigned byte completely; read as a signed byte, 0xFF would turn into -1.
  EXPECT_EQ(bytes[40], 0xFF);
  const ImageLoadResult r = Load(bytes, db);
  ASSERT_TRUE(r.loaded);
  EXPECT_EQ(r.kind, ImageKind::Alternate);
  ASSERT_EQ(db.SatelliteCount(), 255);
  // Comparing the last record shows that reading stayed aligned through all 255 of them.
  EXPECT_EQ(db.Satellites().back(), PatternRecord<SatelliteRecord>(254));
}

TEST(ImageFile, EmptyImageLoadsFourEmptyLists) {
  // Filled beforehand, so that four empty lists can only come from the load. An image without
  // records is valid and not a failure.
  ChannelDatabase db = BuildDatabase(2, 2, 2);
  const ImageLoadResult r = Load(BuildImage(ImageSpec{}), db);
  EXPECT_TRUE(r.loaded);
  EXPECT_TRUE(r.checksumMatched);
  EXPECT_EQ(db.SatelliteCount() + db.TransponderCount() + db.TvCount() + db.RadioCount(), 0);
}

TEST(ImageFile, BytesAfterTheRecordsOfAnAlternateImageAreIgnored) {
  ImageSpec spec = SmallSpec(ImageKind::Alternate);
  // The seven bytes belong to no record; they must neither cause a refusal nor be read as further
  // records.
  spec.trailer.assign(7, 0xEE);
  ChannelDatabase db;
  EXPECT_TRUE(Load(BuildImage(spec), db).loaded);
  EXPECT_EQ(db.TransponderCount(), 3);
}

TEST(ImageFile, WrittenProgramsImageLoadsBack) {
  TempFolder folder;
  const ChannelDatabase source = BuildDatabase(2, 3, 12);
  // The target already exists, so the write has to replace its content. Any leftover of the old
  // text would break the byte comparison below.
  const std::string path = folder.Write("PROG.bin", "old content");
  const ImageWriteResult w = WriteProgramsImage(path, source);
  ASSERT_TRUE(w.written) << w.error;
  std::string bytes;
  ASSERT_TRUE(ReadWholeFile(path, bytes));
  const std::vector<uint8_t> expected = BuildProgramsImage(source);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), expected);

  ChannelDatabase db;
  // Loads the bytes from memory, which the comparison above has just shown to equal the file.
  ASSERT_TRUE(LoadImageBytes(expected.data(), expected.size(), db).loaded);
  EXPECT_EQ(db.TvPrograms(), source.TvPrograms());
  EXPECT_EQ(db.RadioPrograms(), source.RadioPrograms());
}

TEST(ImageFile, ProgramsImageIntoAMissingFolderFails) {
  TempFolder folder;
  // The writer does not create missing folders; it reports the failure through the result, with a
  // text in error.
  const ImageWriteResult w = WriteProgramsImage(folder.File("no/such/PROG.bin"), ChannelDatabase{});
  EXPECT_FALSE(w.written);
  EXPECT_FALSE(w.error.empty());
}

}  // namespace
}  // namespace tivane
