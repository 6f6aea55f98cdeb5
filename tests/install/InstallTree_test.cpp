// SPDX-License-Identifier: GPL-3.0-or-later
// Installs the build into a temporary DESTDIR and checks what a desktop and a user find there.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>

#include "formats/FileFormats.h"
#include "install/InstallFixture.h"
#include "support/DbmBuilder.h"
#include "support/TempFolder.h"

namespace tivane::testing {
namespace {

// The commands of `tivane-cli --help`, each with the options its lines name, and the options
// of the lines before the first command (--help, --version).
struct CliHelp {
  // A command without options still has a key, with an empty set, so the manual page must have a
  // section for it too.
  std::map<std::string, std::set<std::string>> commands;
  std::set<std::string> globalOptions;
};

// Brackets and bars count as blanks: "[--csv|--json]" gives "--csv" and "--json". Commas stay
// attached to their word, so a caller whose lines hold "-h, --help" has to replace them first.
std::vector<std::string> Tokens(const std::string& line) {
  std::string spaced = line;
  for (char& c : spaced) {
    if (c == '|' || c == '[' || c == ']' || c == '(' || c == ')') c = ' ';
  }
  std::istringstream in(spaced);
  std::vector<std::string> tokens;
  for (std::string t; in >> t;) tokens.push_back(t);
  return tokens;
}

// The whole token must match and its name must start with a lower-case letter, so "-V", "--" and
// "--help," are not options here.
bool IsOption(const std::string& token) {
  static const std::regex option("--?[a-z][a-z0-9-]*");
  return std::regex_match(token, option);
}

// Reads the help line by line and remembers the command it is in. "tivane-cli list FILE
// [--csv|--json]" opens "list" with two options, and the lines after it add to "list" until
// another command opens. "tivane-cli --help" opens nothing, because its second word does not start
// with a lower-case letter.
CliHelp ParseCliHelp(const std::string& help) {
  CliHelp parsed;
  std::istringstream lines(help);
  std::string current;
  for (std::string line; std::getline(lines, line);) {
    const std::vector<std::string> tokens = Tokens(line);
    // Example lines are left out, so an option or command shown there is not credited to the
    // current command.
    if (tokens.empty() || tokens[0] == "e.g.") continue;
    if (tokens.size() >= 2 && tokens[0] == "tivane-cli" && std::islower(tokens[1][0])) {
      current = tokens[1];
      // Creates the entry even if no option follows.
      parsed.commands[current];
    }
    for (const std::string& t : tokens) {
      if (IsOption(t))
        (current.empty() ? parsed.globalOptions : parsed.commands[current]).insert(t);
    }
  }
  return parsed;
}

// The page's text with the font changes, `\&` and the escaped hyphens of roff made plain.
std::string PlainRoff(const std::string& source) {
  // The inner replacement deletes the marks that have no text of their own, the outer one turns
  // the escaped hyphens into plain ones: "\fB\-\-csv\fR" becomes "--csv".
  return std::regex_replace(std::regex_replace(source, std::regex(R"(\\f[BIRP]|\\&)"), ""),
                            std::regex(R"(\\-)"), "-");
}

// The `.SS` sections of a plain page by the first word of their title, each up to the next
// `.SS` or `.SH`.
std::map<std::string, std::string> Subsections(const std::string& plainPage) {
  std::map<std::string, std::string> sections;
  std::istringstream lines(plainPage);
  // Points into the map while more sections are added, which is allowed because std::map does not
  // move its elements on insertion.
  std::string* current = nullptr;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(".SS ", 0) == 0) {
      // ".SS list FILE" is filed under "list". Two sections with the same first word would be
      // joined into one text.
      const std::vector<std::string> title = Tokens(line.substr(4));
      current = title.empty() ? nullptr : &sections[title[0]];
    } else if (line.rfind(".SH", 0) == 0) {
      current = nullptr;
    }
    // The title line is kept as part of its section, so an option named only in the title is found
    // as well.
    if (current) *current += line + "\n";
  }
  return sections;
}

// Whether `word` stands in `text` with no letter, digit or hyphen right after it.
bool NamesWord(const std::string& text, const std::string& word) {
  // Looks at both sides of each hit: "--site" is not found in "--site-lat", because a hyphen
  // follows. After a refused hit the search goes on one character later, so a proper one further
  // along still counts.
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const size_t end = at + word.size();
    const bool before = at == 0 || !(std::isalnum(text[at - 1]) || text[at - 1] == '-');
    const bool after = end == text.size() || !(std::isalnum(text[end]) || text[end] == '-');
    if (before && after) return true;
  }
  return false;
}

// Width and height in a PNG file's header; 0 x 0 for anything else.
std::pair<int, int> PngSize(const std::string& bytes) {
  // The signature has "PNG" at 1 to 3, and the first chunk holds the width at 16 and the height at
  // 20, so 24 bytes are enough.
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  // The numbers are stored with the highest byte first. The casts to uint8_t keep a byte above 127
  // from being widened as a negative char.
  auto be32 = [&](size_t at) {
    return (uint8_t(bytes[at]) << 24) | (uint8_t(bytes[at + 1]) << 16) |
           (uint8_t(bytes[at + 2]) << 8) | uint8_t(bytes[at + 3]);
  };
  return {static_cast<int>(be32(16)), static_cast<int>(be32(20))};
}

// The project is installed once for the suite, and the tests share the resulting tree. They must
// not add or change anything in it, since one of them compares the whole tree with the expected
// list and the order of the tests should not matter.
class InstallTree : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_destdir = std::make_unique<TempFolder>();
    // With DESTDIR set, the prefix /usr lands below the temporary folder, so nothing is written to
    // the system. The outcome is checked in SetUp.
    s_install = RunProgram(TIVANE_CMAKE_PATH, {"--install", TIVANE_BUILD_DIR, "--prefix", "/usr"},
                           {{"DESTDIR", s_destdir->Path()}});
    // The pages are installed compressed; the tests read them as man does.
    s_pages = std::make_unique<TempFolder>();
    for (const std::string& page : ManualPages()) {
      const ProgramOutput text =
          RunProgram(FindTool("gzip"), {"-dc", Installed("share/man/man1/" + page + ".gz")});
      s_pages->Write(page, text.out);
    }
  }
  static void TearDownTestSuite() {
    s_destdir.reset();
    s_pages.reset();
  }

  // Stops each test with the installer's own output if the install failed, instead of with a row
  // of missing files.
  void SetUp() override { ASSERT_EQ(s_install.status, 0) << s_install.out << s_install.err; }

  // The path of a file the install put under its prefix.
  static std::string Installed(const std::string& relative) {
    return s_destdir->Path() + "/usr/" + relative;
  }
  // The uncompressed text of an installed manual page, as a file.
  static std::string InstalledPage(const std::string& page) { return s_pages->File(page); }
  // Runs the installed program and not the one in the build folder, so the pages are compared with
  // what was really installed.
  static ProgramOutput InstalledCliHelp() {
    return RunProgram(Installed("bin/tivane-cli"), {"--help"});
  }

  static std::unique_ptr<TempFolder> s_destdir;
  static std::unique_ptr<TempFolder> s_pages;
  static ProgramOutput s_install;
};

std::unique_ptr<TempFolder> InstallTree::s_destdir;
std::unique_ptr<TempFolder> InstallTree::s_pages;
ProgramOutput InstallTree::s_install;

TEST_F(InstallTree, PutsEveryFileUnderThePrefixAndNoOther) {
  const std::filesystem::path prefix = Installed("");
  std::vector<std::string> files;
  // Walks from DESTDIR and not from the prefix: a file put outside /usr shows up as "../etc/name"
  // and breaks the comparison.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(s_destdir->Path())) {
    if (!entry.is_directory()) files.push_back(entry.path().lexically_relative(prefix).string());
  }
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, ExpectedInstalledFiles());
  for (const char* program : {"bin/tivane", "bin/tivane-cli", "bin/tivane-stb-sim"}) {
    EXPECT_EQ(access(Installed(program).c_str(), X_OK), 0) << program << " is not executable";
  }
}

TEST_F(InstallTree, IconPicturesHaveTheSizeOfTheirFolder) {
  // These sizes are also listed in ExpectedInstalledFiles; a new icon size belongs in both places.
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    const std::string path =
        Installed("share/icons/hicolor/" + folder + "/apps/" + kAppId + ".png");
    EXPECT_EQ(PngSize(ReadTestFile(path)), std::make_pair(size, size)) << path;
  }
}

TEST_F(InstallTree, PagesAndMetainfoCarryTheProjectVersion) {
  for (const std::string& page : ManualPages()) {
    // The quotation marks are part of the search, so a version that merely begins with the same
    // digits does not match.
    EXPECT_NE(ReadTestFile(InstalledPage(page)).find("\"Tivane " TIVANE_VERSION "\""),
              std::string::npos)
        << page;
  }
  const std::string metainfo =
      ReadTestFile(Installed("share/metainfo/" + kAppId + ".metainfo.xml"));
  EXPECT_NE(metainfo.find("<release version=\"" TIVANE_VERSION "\""), std::string::npos);
}

TEST_F(InstallTree, CopyrightFileAndMetainfoNameTheLicence) {
  const std::string copyright = ReadTestFile(Installed("share/doc/tivane/copyright"));
  // rfind with start 0 can only match at the beginning, so this asks for the file's first line.
  EXPECT_EQ(copyright.rfind("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n", 0), 0u);
  EXPECT_NE(copyright.find("\nFiles: *\n"), std::string::npos);
  EXPECT_NE(copyright.find("\nLicense: GPL-3.0-or-later\n"), std::string::npos);
  const std::string metainfo =
      ReadTestFile(Installed("share/metainfo/" + kAppId + ".metainfo.xml"));
  EXPECT_NE(metainfo.find("<project_license>GPL-3.0-or-later</project_license>"), std::string::npos);
  EXPECT_NE(metainfo.find("<metadata_license>CC0-1.0</metadata_license>"), std::string::npos);
}

TEST_F(InstallTree, ProgramsAnswerHelpVersionAndBadCommandLinesWithoutADisplay) {
  // Emptied so that the programs have to answer before they try to open a window.
  const std::vector<std::pair<std::string, std::string>> noDisplay = {
      {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}};
  struct Case {
    const char* program;
    std::vector<std::string> args;
    int status;
    std::string startOfOutput;  // of stdout, or of stderr for a command line not understood
  };
  // An understood command line ends with 0, one that is not with 2. Each case needs at least one
  // argument, because the failure text below reads the first.
  const Case cases[] = {
      {"bin/tivane", {"--version"}, 0, "tivane " TIVANE_VERSION "\n"},
      {"bin/tivane", {"--help"}, 0, "Usage: "},
      {"bin/tivane", {"-platform", "xcb", "--version"}, 0, "tivane " TIVANE_VERSION "\n"},
      {"bin/tivane", {"--bogus"}, 2, "Unknown option 'bogus'."},
      {"bin/tivane", {"a.DBM", "b.DBM"}, 2, "Give at most one FILE."},
      {"bin/tivane", {"--help-all"}, 2, "Unknown option 'help-all'."},
      {"bin/tivane-cli", {"--version"}, 0, "tivane " TIVANE_VERSION "\n"},
      {"bin/tivane-cli", {"-V"}, 0, "tivane " TIVANE_VERSION "\n"},
      {"bin/tivane-stb-sim", {"--version"}, 0, "tivane-stb-sim " TIVANE_VERSION "\n"},
      {"bin/tivane-stb-sim", {"-V"}, 0, "tivane-stb-sim " TIVANE_VERSION "\n"},
  };
  for (const Case& c : cases) {
    const ProgramOutput r = RunProgram(Installed(c.program), c.args, noDisplay);
    // The parentheses make the inner sum a std::string first; two plain C strings cannot be added.
    const std::string shown = c.program + (" " + c.args.front());
    EXPECT_EQ(r.status, c.status) << shown << "\n" << r.err;
    const std::string& output = c.status == 0 ? r.out : r.err;
    // Only the beginning is compared. An output shorter than expected is simply unequal and does
    // not throw.
    EXPECT_EQ(output.substr(0, c.startOfOutput.size()), c.startOfOutput) << shown << "\n" << output;
    if (c.status != 0) {
      EXPECT_NE(r.err.find("Usage: "), std::string::npos) << shown;
    }
  }
}

TEST_F(InstallTree, DesktopEntryPassesDesktopFileValidate) {
  const std::string tool = FindTool("desktop-file-validate");
  if (tool.empty())
    GTEST_SKIP() << "desktop-file-validate is not installed (Debian: desktop-file-utils)";
  const ProgramOutput r =
      RunProgram(tool, {Installed("share/applications/" + kAppId + ".desktop")});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  // The messages are searched as well as the status checked, so a mere warning also fails the
  // test.
  for (const char* level : {"error:", "warning:"}) {
    EXPECT_EQ((r.out + r.err).find(level), std::string::npos) << r.out << r.err;
  }
}

// Scripts read the command line's messages: they stay English whatever language the window
// speaks.
TEST_F(InstallTree, TheCommandLineSpeaksEnglishUnderAShippedLanguage) {
  // LC_ALL and LANGUAGE can override LANG, so both are emptied to let the language under test take
  // effect.
  for (const char* lang : {"de_DE.UTF-8", "tr_TR.UTF-8"}) {
    const ProgramOutput r = RunProgram(Installed("bin/tivane-cli"), {"info", "/nonexistent.DBM"},
                                       {{"LANG", lang}, {"LANGUAGE", ""}, {"LC_ALL", ""}});
    EXPECT_EQ(r.status, 1) << lang;
    // Compared up to the colon only; the reason that follows it is left open.
    EXPECT_EQ(r.err.rfind("tivane-cli: cannot open /nonexistent.DBM: ", 0), 0u) << lang << r.err;
  }
}

TEST_F(InstallTree, DesktopEntryAndMetainfoSpeakEveryShippedLanguage) {
  const std::string desktop = ReadTestFile(Installed("share/applications/" + kAppId + ".desktop"));
  const std::string metainfo =
      ReadTestFile(Installed("share/metainfo/" + kAppId + ".metainfo.xml"));
  // A newly shipped language has to be added here and, with its .qm file, in
  // ExpectedInstalledFiles.
  for (const std::string language : {"de", "tr"}) {
    for (const std::string key : {"Name", "GenericName", "Comment", "Keywords"}) {
      // The leading line break ties the key to the start of a line; without it "Name[de]=" would
      // also be found inside "GenericName[de]=".
      EXPECT_NE(desktop.find("\n" + key + "[" + language + "]="), std::string::npos)
          << key << "[" << language << "]";
    }
    EXPECT_NE(metainfo.find("<summary xml:lang=\"" + language + "\">"), std::string::npos)
        << language;
    EXPECT_TRUE(std::filesystem::exists(
        Installed("share/tivane/translations/tivane_" + language + ".qm")))
        << language;
  }
}

TEST_F(InstallTree, MetainfoPassesAppstreamValidate) {
  const std::string tool = FindTool("appstreamcli");
  if (tool.empty()) GTEST_SKIP() << "appstreamcli is not installed (Debian: appstream)";
  // `--no-net` keeps the validation off the network, so the result does not depend on a
  // connection.
  const ProgramOutput r = RunProgram(
      tool, {"validate", "--no-net", Installed("share/metainfo/" + kAppId + ".metainfo.xml")});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
}

TEST_F(InstallTree, DesktopEntryAndMetainfoNameTheTypesOfTheMimePackage) {
  const std::string mime = ReadTestFile(Installed("share/mime/packages/tivane.xml"));
  // The types the MIME package declares are the measure for the other two files.
  std::set<std::string> declared;
  const std::regex type("<mime-type type=\"([^\"]+)\"");
  for (std::sregex_iterator m(mime.begin(), mime.end(), type), end; m != end; ++m) {
    declared.insert((*m)[1]);
  }
  EXPECT_EQ(declared.size(), 3u);

  const std::string desktop = ReadTestFile(Installed("share/applications/" + kAppId + ".desktop"));
  std::smatch line;
  // An assertion, because the captured list is read right below.
  ASSERT_TRUE(std::regex_search(desktop, line, std::regex("\nMimeType=([^\n]*)")));
  std::set<std::string> opened;
  std::istringstream items(line[1].str());
  // The closing semicolon of the list adds no empty item: "a;b;" gives "a" and "b".
  for (std::string item; std::getline(items, item, ';');) opened.insert(item);
  // The desktop entry must name exactly the declared types, while the metainfo below must name
  // each of them but is not searched for others.
  EXPECT_EQ(opened, declared);

  const std::string metainfo =
      ReadTestFile(Installed("share/metainfo/" + kAppId + ".metainfo.xml"));
  for (const std::string& t : declared) {
    EXPECT_NE(metainfo.find("<mediatype>" + t + "</mediatype>"), std::string::npos) << t;
  }
}

// An empty SQLite database as SQLite writes it: the 100-byte header and one empty table page.
std::string EmptySqliteDatabase() {
  std::string page(4096, '\0');
  // The length is given so that the zero byte ending the signature is kept; a plain C string would
  // stop before it.
  page.replace(0, 16, std::string("SQLite format 3\0", 16));
  // Offsets and bytes, with numbers stored highest byte first: 0x10, 0x00 at 16 is 4096, the
  // length of `page`. Whatever is not listed stays zero.
  const std::pair<size_t, std::vector<uint8_t>> fields[] = {
      {16, {0x10, 0x00}},              // page size 4096
      {18, {1, 1, 0, 64, 32, 32}},     // versions, reserved bytes, payload fractions
      {24, {0, 0, 0, 1, 0, 0, 0, 1}},  // change counter, pages in the file
      {44, {0, 0, 0, 4}},              // schema format
      {56, {0, 0, 0, 1}},              // UTF-8
      {92, {0, 0, 0, 1, 0, 0x2E, 0x62, 0x61}},  // valid-for, library version 3040001
      {100, {0x0D, 0, 0, 0, 0, 0x10, 0x00, 0}},  // an empty leaf table page
  };
  for (const auto& [offset, bytes] : fields) {
    for (size_t i = 0; i < bytes.size(); ++i) page[offset + i] = static_cast<char>(bytes[i]);
  }
  return page;
}

// The file types are known from the package's rules alone: DBM files by their data length
// wherever the name does not say it, never another program's .db or .cl file.
TEST_F(InstallTree, FileTypesKnowDbmFilesByContentAndLeaveSqliteAlone) {
  const std::string tool = FindTool("update-mime-database");
  if (tool.empty())
    GTEST_SKIP() << "update-mime-database is not installed (Debian: shared-mime-info)";
  TempFolder mime;  // a copy, so that the installed tree keeps exactly what the install put
  std::filesystem::copy(Installed("share/mime"), mime.File("mime"),
                        std::filesystem::copy_options::recursive);
  // Writes its generated files, such as globs2 and magic, into the folder it is given.
  const ProgramOutput r = RunProgram(tool, {mime.File("mime")});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const std::string globs = ReadTestFile(mime.File("mime/globs2"));
  // A line of globs2 reads weight, type, glob, parted by colons. The leading colon and the closing
  // line break make type and glob match in full.
  for (const char* glob : {":application/x-tivane-dbm:*.dbm\n", ":application/x-satcodx:*.sdx\n"}) {
    EXPECT_NE(globs.find(glob), std::string::npos) << glob << " in\n" << globs;
  }
  for (const char* glob : {"*.db\n", "*.cl\n", "application/x-tivane-image"}) {
    EXPECT_EQ(globs.find(std::string("application/x-tivane-") + glob), std::string::npos) << glob;
    EXPECT_EQ(globs.find(std::string(":application/x-tivane-dbm:") + glob), std::string::npos)
        << glob;
  }
  EXPECT_NE(ReadTestFile(mime.File("mime/magic")).find("SATCODX"), std::string::npos);

  const std::string gio = FindTool("gio");
  // Only the rest is skipped without gio; the checks of the generated files above have been made
  // by then.
  if (gio.empty()) GTEST_SKIP() << "gio is not installed (Debian: libglib2.0-bin)";
  const std::vector<uint8_t> dbm = DbmBuilder().Build();
  const std::string dbmBytes(dbm.begin(), dbm.end());
  struct Case {
    const char* name;
    std::string bytes;
    bool dbm;
  };
  // "places.db" and "KANAL.DB" share their ending but not their content, so the name alone cannot
  // give both answers. "KANAL" has no ending at all and must be known by its bytes.
  const Case cases[] = {
      {"places.db", EmptySqliteDatabase(), false},
      {"Thumbs.db", EmptySqliteDatabase(), false},
      {"kernel.cl", "__kernel void add(__global int* a) { a[0] += 1; }\n", false},
      {"KANAL.DB", dbmBytes, true},
      {"KANAL", dbmBytes, true},
      {"KANAL.DBM", dbmBytes, true},
  };
  TempFolder files;
  // The copied types are looked up in "mime" below the first folder, with the system's own types
  // after them. XDG_DATA_HOME names a folder that is not created, so the types of the person
  // running the tests play no part.
  const std::vector<std::pair<std::string, std::string>> env = {
      {"XDG_DATA_DIRS", mime.Path() + ":/usr/share"}, {"XDG_DATA_HOME", files.File("none")}};
  for (const Case& c : cases) {
    const ProgramOutput type =
        RunProgram(gio, {"info", "-a", "standard::content-type", files.Write(c.name, c.bytes)}, env);
    ASSERT_EQ(type.status, 0) << type.err;
    // The other files need not get any particular type; it is enough that they are not taken for
    // DBM files.
    EXPECT_EQ(type.out.find("application/x-tivane-dbm") != std::string::npos, c.dbm)
        << c.name << ": " << type.out;
  }
}

// Installed into a prefix (no DESTDIR), the file types and the desktop entry are known at once.
TEST(InstallTreeInAPrefix, RefreshesTheFileTypeAndDesktopCaches) {
  if (FindTool("update-mime-database").empty() || FindTool("update-desktop-database").empty()) {
    GTEST_SKIP() << "update-mime-database or update-desktop-database is not installed "
                    "(Debian: shared-mime-info, desktop-file-utils)";
  }
  TempFolder prefix;
  // DESTDIR is emptied in case the tests themselves run with one set, which would send the files
  // elsewhere.
  const ProgramOutput r =
      RunProgram(TIVANE_CMAKE_PATH, {"--install", TIVANE_BUILD_DIR, "--prefix", prefix.Path()},
                 {{"DESTDIR", ""}});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  // globs2 is generated by update-mime-database and mimeinfo.cache by update-desktop-database, so
  // finding the type in them shows that the install ran both tools.
  EXPECT_NE(ReadTestFile(prefix.File("share/mime/globs2")).find("application/x-tivane-dbm"),
            std::string::npos);
  EXPECT_NE(ReadTestFile(prefix.File("share/applications/mimeinfo.cache"))
                .find("application/x-tivane-dbm=" + kAppId + ".desktop"),
            std::string::npos);
}

TEST_F(InstallTree, ManualPagesAreCompressedWithoutNameOrTime) {
  for (const std::string& page : ManualPages()) {
    const std::string bytes = ReadTestFile(Installed("share/man/man1/" + page + ".gz"));
    // A gzip header takes at least 10 bytes, and the checks below read within it.
    ASSERT_GE(bytes.size(), 10u) << page;
    EXPECT_EQ(bytes.substr(0, 2), "\x1f\x8b") << page;
    // Byte 3 holds the flags, where 0x08 announces a file name; bytes 4 to 7 hold the time. Either
    // could make two builds of the same page differ.
    EXPECT_EQ(bytes[3] & 0x08, 0) << page << " carries a file name";
    EXPECT_EQ(bytes.substr(4, 4), std::string(4, '\0')) << page << " carries a time";
  }
}

TEST_F(InstallTree, ManualPagesRenderWithoutWarnings) {
  const std::string groff = FindTool("groff");
  if (groff.empty()) GTEST_SKIP() << "groff is not installed (Debian: groff-base)";
  for (const std::string& page : ManualPages()) {
    // `-ww` turns on all warnings and `-z` drops the rendered page, so the error stream has to
    // stay empty.
    const ProgramOutput r = RunProgram(groff, {"-man", "-Tutf8", "-ww", "-z", InstalledPage(page)});
    EXPECT_EQ(r.status, 0) << page;
    EXPECT_EQ(r.err, "") << page << " renders with warnings";
  }
}

TEST_F(InstallTree, CliPageNamesEveryCommandAndOptionOfTheHelp) {
  const ProgramOutput help = InstalledCliHelp();
  ASSERT_EQ(help.status, 0);
  const CliHelp parsed = ParseCliHelp(help.out);
  ASSERT_FALSE(parsed.commands.empty()) << help.out;
  const std::string page = PlainRoff(ReadTestFile(InstalledPage("tivane-cli.1")));
  const std::map<std::string, std::string> sections = Subsections(page);
  // Options outside a command may be named anywhere in the page; those of a command must stand in
  // that command's own section. The comparison goes from help to page only, so the page may name
  // more.
  for (const std::string& option : parsed.globalOptions) {
    EXPECT_TRUE(NamesWord(page, option)) << "tivane-cli.1 does not name the option " << option;
  }
  for (const auto& [command, options] : parsed.commands) {
    const auto section = sections.find(command);
    if (section == sections.end()) {
      ADD_FAILURE() << "tivane-cli.1 has no section \".SS " << command << " ...\" for the command "
                    << command;
      // Goes on with the next command, so one run reports each missing section and the lookup
      // below is not made without one.
      continue;
    }
    for (const std::string& option : options) {
      EXPECT_TRUE(NamesWord(section->second, option))
          << "tivane-cli.1 does not name the option " << option << " in the section of the command "
          << command;
    }
  }
}

// info prints the name of the format a file was read as: the page names every one.
TEST_F(InstallTree, CliPageNamesEveryInputKind) {
  const std::string page = PlainRoff(ReadTestFile(InstalledPage("tivane-cli.1")));
  // A missing section reads as an empty text, which the next line turns into a failure.
  const std::string info = Subsections(page)["info"];
  ASSERT_FALSE(info.empty());
  for (const FileFormat* format : FileFormats()) {
    // Formats that cannot be read are not input kinds, so the page need not name them here.
    if (!format->Has(Capability::Reads)) continue;
    EXPECT_TRUE(NamesWord(info, format->Name()))
        << "the info section of tivane-cli.1 does not name the kind " << format->Name();
  }
}

TEST_F(InstallTree, WindowAndSimulatorPagesNameEveryOptionOfTheirHelp) {
  const std::vector<std::pair<std::string, std::string>> noDisplay = {
      {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}};
  for (const char* program : {"tivane", "tivane-stb-sim"}) {
    const ProgramOutput help =
        RunProgram(Installed(std::string("bin/") + program), {"--help"}, noDisplay);
    ASSERT_EQ(help.status, 0) << program;
    const std::string page = std::string(program) + ".1";
    const std::string text = PlainRoff(ReadTestFile(InstalledPage(page)));
    std::set<std::string> options;
    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);) {
      // Tokens does not split at commas, so without this "-h, --help" would yield only "--help".
      std::replace(line.begin(), line.end(), ',', ' ');
      for (const std::string& t : Tokens(line)) {
        if (IsOption(t)) options.insert(t);
      }
    }
    // Without this, a help text in which no option was recognised would pass with nothing
    // compared.
    EXPECT_FALSE(options.empty()) << help.out;
    for (const std::string& option : options) {
      EXPECT_TRUE(NamesWord(text, option)) << page << " does not name the option " << option;
    }
  }
}

TEST_F(InstallTree, BashCompletionOffersCommandsOptionsAndTables) {
  const char* library = "/usr/share/bash-completion/bash_completion";
  struct stat info;
  const std::string bash = FindTool("bash");
  if (bash.empty() || stat(library, &info) != 0) {
    GTEST_SKIP() << "bash-completion is not installed (Debian: bash-completion)";
  }
  const CliHelp parsed = ParseCliHelp(InstalledCliHelp().out);
  // The general options are listed by hand and the commands come from the help, so a command added
  // there must be offered by the completion too.
  std::set<std::string> firstWords = {"--help", "--version", "-V"};
  for (const auto& [command, options] : parsed.commands) firstWords.insert(command);

  // The script completes the words given as its arguments with the program's completion (the
  // first word names it, _tivane_cli for tivane-cli), the last word being typed.
  const std::string script = std::string("source ") + library + "; source " +
                             Installed("share/bash-completion/completions/") +
                             R"($1; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*";
                               COMP_POINT=${#COMP_LINE}; _${1//-/_};
                               printf '%s\n' "${COMPREPLY[@]}")";
  struct Case {
    std::vector<std::string> words;
    std::set<std::string> offered;
  };
  // An empty last word stands for a key press after a blank: behind "--table" or "--format" the
  // values are offered, not the options. Otherwise only what begins with the typed word is
  // expected, such as "convert" for "conv".
  const Case cases[] = {
      {{"tivane-cli", ""}, firstWords},
      {{"tivane-cli", "conv"}, {"convert"}},
      {{"tivane-cli", "list", "a.DBM", "--table", ""}, {"sat", "tp", "tv", "radio"}},
      {{"tivane-cli", "export", "a.DBM", "--format", ""}, {"vdr", "satellites-xml", "html", "csv"}},
      {{"tivane-cli", "export", "a.DBM", "--format", "s"}, {"satellites-xml"}},
      {{"tivane-cli", "list", "a.DBM", "--"}, {"--csv", "--help", "--json", "--quiet", "--table"}},
      {{"tivane-cli", "convert", "a.DBM", "--o"}, {"--output"}},
      {{"tivane-cli", "dish", "--s"}, {"--sat", "--site-lat", "--site-lon"}},
      {{"tivane-cli", "upload", "a.DBM", "--c"}, {"--com"}},
      {{"tivane-cli", "download", "--com", "1"}, {"1"}},
      {{"tivane", "--se"}, {"--service", "--settings"}},
      {{"tivane-stb-sim", "--role", ""}, {"upload", "download", "upgrade", "receiver"}},
      {{"tivane-stb-sim", "--ver"}, {"--version"}},
      {{"tivane-stb-sim", "--corrupt-"}, {"--corrupt-frame", "--corrupt-times"}},
  };
  // The installed programs come first, so a completion that calls one by name gets the installed
  // one.
  const std::string path = Installed("bin") + ":" + std::getenv("PATH");
  for (const Case& c : cases) {
    // With `-c`, the word after the script becomes $0. "bash" fills that place, so the words to
    // complete start at $1 with the program's name.
    std::vector<std::string> args = {"-c", script, "bash"};
    args.insert(args.end(), c.words.begin(), c.words.end());
    const ProgramOutput r = RunProgram(bash, args, {{"PATH", path}});
    // A set, so neither the order of the offers nor a repeated one matters.
    std::set<std::string> offered;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
      // printf writes one blank line when there is nothing to offer; skipping it leaves the set
      // empty.
      if (!line.empty()) offered.insert(line);
    }
    std::string typed;
    for (const std::string& w : c.words) typed += w + " ";
    EXPECT_EQ(offered, c.offered) << "completing \"" << typed << "\"\n" << r.err;
  }
}

}  // namespace
}  // namespace tivane::testing
