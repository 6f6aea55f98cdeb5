// SPDX-License-Identifier: GPL-3.0-or-later
// Packs the build with `cpack -G DEB` and checks the package's control fields and contents.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>

#include "install/InstallFixture.h"
#include "support/TempFolder.h"

namespace tivane::testing {
namespace {

// The " Field: value" lines of `dpkg-deb -I`, by field.
std::map<std::string, std::string> ControlFields(const std::string& info) {
  std::map<std::string, std::string> fields;
  std::istringstream lines(info);
  for (std::string line; std::getline(lines, line);) {
    const size_t colon = line.find(": ");
    // A field line has exactly one leading blank; lines indented further, such as the rest of a
    // description, are passed over. " Section: utils" has its colon at 8, which gives the name
    // from 1 to 7 and the value from 10.
    if (line.size() < 2 || line[0] != ' ' || line[1] == ' ' || colon == std::string::npos) continue;
    fields[line.substr(1, colon - 1)] = line.substr(colon + 2);
  }
  return fields;
}

// The regular files of `dpkg-deb -c`, as paths below the root ("usr/bin/tivane"), sorted.
std::vector<std::string> PackedFiles(const std::string& listing) {
  std::vector<std::string> files;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    // The listing looks like that of `ls -l`: a regular file's line starts with "-", so folders
    // and links drop out.
    if (line.empty() || line[0] != '-') continue;
    const size_t path = line.find(" ./");
    // Skips the three characters " ./", so "./usr/bin/tivane" becomes "usr/bin/tivane".
    if (path != std::string::npos) files.push_back(line.substr(path + 3));
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Packing is done once for the whole suite and its results are kept in static members; the tests
// only read the finished package.
class DebPackage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_dpkgDeb = FindTool("dpkg-deb");
    const std::string dpkg = FindTool("dpkg");
    // Returning here leaves s_folder null, which SetUp takes as the sign to skip.
    if (s_dpkgDeb.empty() || dpkg.empty()) return;
    s_architecture = RunProgram(dpkg, {"--print-architecture"}).out;
    while (!s_architecture.empty() && s_architecture.back() == '\n') s_architecture.pop_back();
    s_folder = std::make_unique<TempFolder>();
    // `-B` sends the package to the temporary folder and not into the build folder. The status is
    // kept and checked in SetUp.
    s_cpack = RunProgram(
        TIVANE_CPACK_PATH,
        {"-G", "DEB", "--config", TIVANE_BUILD_DIR "/CPackConfig.cmake", "-B", s_folder->Path()});
  }
  static void TearDownTestSuite() { s_folder.reset(); }

  // Runs before each test, so a failed packing stops each of them with cpack's own output.
  void SetUp() override {
    if (!s_folder) GTEST_SKIP() << "dpkg-deb is not installed (Debian: dpkg)";
    ASSERT_EQ(s_cpack.status, 0) << s_cpack.out << s_cpack.err;
  }

  // The name is put together from version and architecture and not searched for, so a package
  // under another name makes the tests fail.
  static std::string Package() {
    return s_folder->File("tivane_" TIVANE_VERSION "_" + s_architecture + ".deb");
  }

  static std::string s_dpkgDeb;
  static std::string s_architecture;
  static std::unique_ptr<TempFolder> s_folder;
  static ProgramOutput s_cpack;
};

std::string DebPackage::s_dpkgDeb;
std::string DebPackage::s_architecture;
std::unique_ptr<TempFolder> DebPackage::s_folder;
ProgramOutput DebPackage::s_cpack;

TEST_F(DebPackage, ControlFieldsNameThePackageAndTheLibrariesItNeeds) {
  const ProgramOutput info = RunProgram(s_dpkgDeb, {"-I", Package()});
  ASSERT_EQ(info.status, 0) << info.err << "\n" << s_cpack.out;
  // Not const, because the lookups below use operator[]; a missing field reads as empty and fails
  // its check.
  std::map<std::string, std::string> fields = ControlFields(info.out);
  const std::pair<const char*, std::string> expected[] = {
      {"Package", "tivane"},
      {"Version", TIVANE_VERSION},
      {"Architecture", s_architecture},
      {"Section", "utils"},
  };
  for (const auto& [field, value] : expected) EXPECT_EQ(fields[field], value) << field;
  EXPECT_NE(fields["Maintainer"].find('@'), std::string::npos) << fields["Maintainer"];
  EXPECT_NE(fields["Description"].find("DVB-S"), std::string::npos) << fields["Description"];
  // Computed from the programs: the C library for all three, Qt's widgets for the window.
  for (const char* library : {"libc6", "libstdc++6", "libqt6widgets6"}) {
    // A search within the field, since each dependency may carry a version bound or a longer
    // package name.
    EXPECT_NE(fields["Depends"].find(library), std::string::npos)
        << library << " in Depends: " << fields["Depends"];
  }
  EXPECT_EQ(fields["Recommends"], "qt6-translations-l10n");
}

TEST_F(DebPackage, HoldsEveryInstalledFileUnderUsr) {
  const ProgramOutput listing = RunProgram(s_dpkgDeb, {"-c", Package()});
  ASSERT_EQ(listing.status, 0) << listing.err;
  std::vector<std::string> expected;
  // The common prefix does not alter the order, so the list stays sorted as PackedFiles returns
  // it.
  for (const std::string& file : ExpectedInstalledFiles()) expected.push_back("usr/" + file);
  EXPECT_EQ(PackedFiles(listing.out), expected);
  EXPECT_NE(listing.out.find("-rwxr-xr-x root/root"), std::string::npos)
      << "the programs are executable and owned by root\n"
      << listing.out;
}

// As a Debian reviewer runs it: no error and no warning, pedantic and informational tags shown.
TEST_F(DebPackage, LintianFindsNoErrorOrWarning) {
  const std::string lintian = FindTool("lintian");
  if (lintian.empty()) GTEST_SKIP() << "lintian is not installed (Debian: lintian)";
  // `-L` takes "+pedantic" as its value. These switches only widen the output, so informational
  // and pedantic lines may appear and do not fail the test.
  const ProgramOutput r = RunProgram(lintian, {"-EvIL", "+pedantic", Package()});
  std::istringstream lines(r.out + r.err);
  for (std::string line; std::getline(lines, line);) {
    // Only a line that begins with "E: " or "W: " counts; the same letters further along in a line
    // do not.
    EXPECT_TRUE(line.rfind("E: ", 0) != 0 && line.rfind("W: ", 0) != 0) << line;
  }
}

}  // namespace
}  // namespace tivane::testing
