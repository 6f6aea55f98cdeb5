// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "cli/CliFixture.h"
#include "support/DbmBuilder.h"
#include "support/ProgramRun.h"
#include "support/SdxBuilder.h"
#include "support/TempFolder.h"

namespace tivane {
namespace {

// Runs the `dish` subcommand as a child program and compares its exit status, standard output and
// standard error with expected text. `Dish` puts the subcommand name in front of the arguments, so
// a test lists just the options; the full-device test goes through `RunCli` instead, because it
// hands over its own output stream. Status 0 means angles were printed, 1 that the job failed and
// 2 that the command line was wrong.
testing::ProgramOutput Dish(const std::vector<std::string>& args) {
  std::vector<std::string> all = {"dish"};
  all.insert(all.end(), args.begin(), args.end());
  return testing::RunProgram(TIVANE_CLI_PATH, all);
}

TEST(DishCommand, OneSatellite) {
  const auto r = Dish({"--site-lon", "10E", "--site-lat", "50N", "--sat", "19.2E"});
  EXPECT_EQ(r.status, 0) << r.err;
  // The satellite stands 9.2 degrees east of the site: atan(tan 9.2 / sin 50) is 11.94, and east
  // gives the minus sign.
  EXPECT_EQ(r.out, "orientation: -11.938221\nelevation: 32.029469\n");
}

TEST(DishCommand, HemispheresAndLetterCase) {
  const auto r = Dish({"--sat", "5w", "--site-lat", "50n", "--site-lon", "10e"});
  EXPECT_EQ(r.status, 0) << r.err;
  // Asserted rather than expected, because the number is cut out at offset 13, the length of
  // "orientation: ", and std::stod throws on text that is no number.
  ASSERT_EQ(r.out.rfind("orientation: ", 0), 0u) << r.out;
  EXPECT_NEAR(std::stod(r.out.substr(13)), 19.28, 0.005);
  EXPECT_NEAR(std::stod(r.out.substr(r.out.find("elevation: ") + 11)), 30.94, 0.005);
}

TEST(DishCommand, SatelliteOutOfReach) {
  // The satellite is 70 degrees of longitude from the site. Asked for alone it is an error with
  // nothing on standard output; in a table the same position is a row of zeros and the status
  // stays 0.
  const auto r = Dish({"--site-lon", "10E", "--site-lat", "50N", "--sat", "80E"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "tivane-cli: Invalid parameters, satellite can't be enjoyed\n");
}

TEST(DishCommand, TableOfEverySatelliteOfAFile) {
  testing::TempFolder folder;
  testing::SdxFields astra;
  astra.satelliteName = "ASTRA";
  astra.orbitalPosition = 192;
  testing::SdxFields west = astra;
  west.satelliteName = "WEST";
  // Positions count tenths of a degree eastwards round the circle: 3600 - 3550 = 50, hence W 5.0
  // in the table.
  west.orbitalPosition = 3550;  // 5.0 W
  testing::SdxFields far = astra;
  far.satelliteName = "FAR";
  far.orbitalPosition = 800;
  const std::string list = folder.Write("l.sdx", testing::SdxFileText({astra, west, far}, "\n"));
  const auto r = Dish({"--site-lon", "10E", "--site-lat", "50N", "--db", list});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "No.\tSat name\tSat longtitude\tLNB orientation\tLNB elevation\n"
            "1\tASTRA\tE 19.2\t-11.938221\t32.029469\n"
            "2\tWEST\tW 5.0\t19.278961\t30.939257\n"
            "3\tFAR\tE 80.0\t0.000000\t0.000000\n");
}

TEST(DishCommand, TableNamesAreUtf8WithControlsEscaped) {
  testing::TempFolder folder;
  testing::DbmBuilder b;
  // 0xFC is u-umlaut in ISO-8859-1 and must come out as the UTF-8 pair C3 BC. The escape byte
  // could start a terminal sequence, and a raw tab inside the name would shift the columns, so
  // both are expected as visible backslash text.
  b.Satellite(0, testing::MakeSatelliteSlot("T\xFCrk\x1B]0;x\x07\tSat"));
  const std::string path = testing::WriteBytes(folder, "in.DBM", b.Build());
  const auto r = Dish({"--site-lon", "10E", "--site-lat", "50N", "--db", path});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\tT\xC3\xBCrk\\x1B]0;x\\x07\\tSat\t"), std::string::npos) << r.out;
}

TEST(DishCommand, OutputThatCannotBeWrittenFailsTheJob) {
  testing::TempFolder folder;
  const std::string list = folder.Write("one.sdx", testing::SdxFileText({{}}, "\n"));
  // /dev/full opens normally but refuses writes. Short output can sit in the stdio buffer, so the
  // failure may show at the flush and not at the print call.
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"dish", "--site-lon", "10E", "--site-lat", "50N", "--sat", "19.2E"},
        {"dish", "--site-lon", "10E", "--site-lat", "50N", "--db", list},
        {"info", list}}) {
    EXPECT_EQ(testing::RunCli(args, full).status, 1) << args[0] << " " << args.back();
  }
  std::fclose(full);
}

TEST(DishCommand, UnreadableFileFailsTheJob) {
  const auto r = Dish({"--site-lon", "10E", "--site-lat", "50N", "--db", "/nonexistent/x.DBM"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("/nonexistent/x.DBM: "), std::string::npos);
}

TEST(DishCommand, BadArgumentsAreUsageErrors) {
  // One broken rule per case: no hemisphere letter, a latitude letter on a longitude, degrees
  // beyond 180 or 90, a sign beside the letter, a missing option or value, junk inside a number,
  // an unknown option, --sat together with --db, a repeated option and a stray word.
  const std::vector<std::vector<std::string>> cases = {
      {"--site-lon", "10", "--site-lat", "50N", "--sat", "19.2E"},
      {"--site-lon", "10N", "--site-lat", "50N", "--sat", "19.2E"},
      {"--site-lon", "181E", "--site-lat", "50N", "--sat", "19.2E"},
      {"--site-lon", "10E", "--site-lat", "91N", "--sat", "19.2E"},
      {"--site-lon", "10E", "--site-lat", "-5N", "--sat", "19.2E"},
      {"--site-lon", "10E", "--site-lat", "50N"},
      {"--site-lon", "10E", "--sat", "19.2E"},
      {"--site-lon", "10E", "--site-lat", "50N", "--sat"},
      {"--site-lon", "1x0E", "--site-lat", "50N", "--sat", "19.2E"},
      {"--bogus", "1", "--site-lon", "10E", "--site-lat", "50N", "--sat", "19.2E"},
      {"--site-lon", "10E", "--site-lat", "50N", "--sat", "19.2E", "--db", "x.DBM"},
      {"--site-lon", "10E", "--site-lat", "50N", "--sat", "19.2E", "--sat", "5W"},
      {"--site-lon", "10E", "--site-lat", "50N", "--sat", "19.2E", "stray"},
  };
  for (const auto& args : cases) {
    const auto r = Dish(args);
    EXPECT_EQ(r.status, 2) << args[1];
    EXPECT_NE(r.err.find("usage: tivane-cli dish"), std::string::npos);
  }
}

}  // namespace
}  // namespace tivane
