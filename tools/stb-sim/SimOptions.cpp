// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimOptions.h"

#include <getopt.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace tivane::sim {

namespace {

// The upload greeting is looked for once 4 bytes have come; the tool waits for them without a
// time-out, so fewer than 2 boot bytes before the 2-byte greeting would hold it forever.
constexpr int kLeastUploadNoise = 2;
// Small enough for an int, so the cast in ParseNumber loses nothing.
constexpr long kLargestNumber = 100000000;

// Long options without a short form are told apart by these values.
enum OptionId {
  // Starting at 256 keeps these values clear of the characters getopt_long also returns, such as
  // 'h', 'V' and '?'.
  kRole = 256,
  kLink,
  kBaud,
  kBootDelay,
  kNoise,
  kBadHandshake,
  kRejectType,
  kNakFrame,
  kNakTimes,
  kCorruptFrame,
  kCorruptTimes,
  kIgnoreRequests,
  kSilentAfter,
  kGapMs,
  kIdleMs,
  kSave,
  kImage,
  kOnce,
  kStore,
  kAlterByte,
};

// With a null third field getopt_long returns the fourth one, which is the value ParseSimOptions
// tells the options apart by. The all-zero entry marks the end of the table and must stay last.
const option kOptions[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {"role", required_argument, nullptr, kRole},
    {"link", required_argument, nullptr, kLink},
    {"baud", required_argument, nullptr, kBaud},
    {"boot-delay", required_argument, nullptr, kBootDelay},
    {"noise", required_argument, nullptr, kNoise},
    {"bad-handshake", no_argument, nullptr, kBadHandshake},
    {"reject-type", no_argument, nullptr, kRejectType},
    {"nak-frame", required_argument, nullptr, kNakFrame},
    {"nak-times", required_argument, nullptr, kNakTimes},
    {"corrupt-frame", required_argument, nullptr, kCorruptFrame},
    {"corrupt-times", required_argument, nullptr, kCorruptTimes},
    {"ignore-requests", required_argument, nullptr, kIgnoreRequests},
    {"silent-after", required_argument, nullptr, kSilentAfter},
    {"gap-ms", required_argument, nullptr, kGapMs},
    {"idle-ms", required_argument, nullptr, kIdleMs},
    {"save", required_argument, nullptr, kSave},
    {"image", required_argument, nullptr, kImage},
    {"once", no_argument, nullptr, kOnce},
    {"store", required_argument, nullptr, kStore},
    {"alter-byte", required_argument, nullptr, kAlterByte},
    {nullptr, 0, nullptr, 0},
};

// Prints the reason and gives the empty result for ParseSimOptions to return. The request is still
// Run at that point, which main turns into exit status 2 instead of the 0 for help and version.
std::optional<SimOptions> Fail(const std::string& why) {
  std::fprintf(stderr, "tivane-stb-sim: %s (see --help)\n", why.c_str());
  return std::nullopt;
}

// Accepts a whole decimal number from 0 to kLargestNumber; on failure `out` keeps its old value.
bool ParseNumber(const char* text, int& out) {
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(text, &end, 10);
  // An empty text and leftover characters are both refused: for "12x" strtol stops with `end` at
  // the 'x'. errno, cleared above, catches values too large for a long. Negative numbers are
  // refused, so an option cannot be set to the -1 that means "none" for alterByte.
  if (!*text || *end || errno || v < 0 || v > kLargestNumber) return false;
  out = static_cast<int>(v);
  return true;
}

// The name must match exactly, including case; for an unknown one `out` is left alone and the
// caller reports the error.
bool ParseRole(const std::string& text, Role& out) {
  static const struct {
    const char* name;
    Role role;
  } kRoles[] = {{"upload", Role::Upload},
                {"download", Role::Download},
                {"upgrade", Role::Upgrade},
                {"receiver", Role::Receiver}};
  for (const auto& r : kRoles) {
    if (text == r.name) {
      out = r.role;
      return true;
    }
  }
  return false;
}

// Where a numeric option's value goes.
int* NumberTarget(int id, SimOptions& o) {
  // An id that takes no number gives null, which ParseSimOptions uses to tell the kinds of option
  // apart. A new numeric option needs a case here as well as its id and its table entry, or its
  // value is silently ignored.
  switch (id) {
    case kBaud:
      return &o.baud;
    case kBootDelay:
      return &o.bootDelayMs;
    case kNoise:
      return &o.noise;
    case kNakFrame:
      return &o.nakFrame;
    case kNakTimes:
      return &o.nakTimes;
    case kCorruptFrame:
      return &o.corruptFrame;
    case kCorruptTimes:
      return &o.corruptTimes;
    case kIgnoreRequests:
      return &o.ignoreRequests;
    case kSilentAfter:
      return &o.silentAfter;
    case kGapMs:
      return &o.gapMs;
    case kIdleMs:
      return &o.idleMs;
    case kAlterByte:
      return &o.alterByte;
    default:
      return nullptr;
  }
}

// Where a text option's value goes.
std::string* TextTarget(int id, SimOptions& o) {
  // Asked before NumberTarget, so null here only means that the option's value is not plain text.
  switch (id) {
    case kLink:
      return &o.link;
    case kSave:
      return &o.save;
    case kImage:
      return &o.image;
    case kStore:
      return &o.store;
    default:
      return nullptr;
  }
}

}  // namespace

// The defaults in this text are written out by hand and have to be kept in step with the initial
// values in SimOptions and the checks in ParseSimOptions.
const char* SimUsage() {
  return "Usage: tivane-stb-sim [OPTIONS]\n"
         "       tivane-stb-sim -V | --version | --help\n"
         "Plays the receiver on a pseudo-terminal; prints the terminal's path first.\n"
         "  --role upload|download|upgrade|receiver\n"
         "                      what the receiver does (default upload); receiver keeps its\n"
         "                      database in --store and plays every transfer\n"
         "  --link PATH         make a symbolic link PATH to the terminal\n"
         "  --baud N            line rate to pace at, 8N1 (default 115200; 0 = unpaced)\n"
         "  --boot-delay MS     boot this long after the tool opened the port (default 300)\n"
         "  --noise N           boot bytes before a greeting (default 2; at least 2 for upload)\n"
         "  --bad-handshake     answer the handshake with a wrong byte\n"
         "  --reject-type       answer the software type with NAK\n"
         "  --nak-frame N       NAK the N-th frame received (1 = header) ...\n"
         "  --nak-times K       ... K times (default 1)\n"
         "  --corrupt-frame N   corrupt the checksum of the N-th frame sent (1 = header) ...\n"
         "  --corrupt-times K   ... K times (default 1)\n"
         "  --ignore-requests N stay silent for the first N connection requests\n"
         "  --silent-after N    fall silent after N frames\n"
         "  --gap-ms MS         upgrade: a pause that ends a short frame (default 30)\n"
         "  --idle-ms MS        upgrade: silence that ends the file after a full frame (1500)\n"
         "  --save FILE         where to write what is received (default stb-upload.bin or\n"
         "                      stb-software.bin)\n"
         "  --image FILE        download: image file to send (default: a small demo database)\n"
         "  --once              exit once the tool closed the port after a transfer ended:\n"
         "                      0 when it completed, 1 when the received body was wrong\n"
         "  --store FILE        receiver: the database image it keeps, replaced only by an\n"
         "                      upload whose body checks out (created blank when missing);\n"
         "                      software goes into stb-software.bin beside it\n"
         "  --alter-byte N      receiver: a download serves body byte N changed (a faulty\n"
         "                      memory, for the read-back check)\n"
         "Restart the receiver (boot again) with a key press (Enter) or SIGUSR1.\n";
}

// Starts from the defaults in SimOptions and overwrites them option by option, so the last of a
// repeated option wins. Rules that involve several options are checked only after the loop, which
// makes the order on the command line irrelevant to them. Help and version return at once, before
// later words are looked at.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args,
                                          SimRequest& request) {
  SimOptions o;
  request = SimRequest::Run;
  std::vector<std::string> words = args;
  // getopt_long takes the first word for the program's name and starts at the second, while main
  // passes the arguments without that name.
  words.insert(words.begin(), "tivane-stb-sim");
  std::vector<char*> argv;
  // The pointers lead into the strings of `words`, so that vector must not be changed from here
  // on. The closing null follows the convention for argv.
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(words.size());

  optind = 0;  // a full restart of getopt, so that the parser may run more than once
  opterr = 0;  // the reasons are printed below, in this program's words
  for (;;) {
    // Remembers which word the coming call starts at, so that an error can quote it. For "--baud
    // 9600 --foo" the first call starts at word 1 and moves optind to 3, and the second then fails
    // with word 3, "--foo".
    const int previous = optind > 0 ? optind : 1;  // 0 before the first call
    // The leading '+' stops the parsing at the first word that is not an option, which leaves it
    // for the unexpected argument check below.
    const int id = getopt_long(argc, argv.data(), "+hV", kOptions, nullptr);
    if (id == -1) break;
    const std::string given = previous < argc ? words[static_cast<size_t>(previous)] : "";
    if (id == 'h' || id == 'V') {
      request = id == 'h' ? SimRequest::Help : SimRequest::Version;
      return std::nullopt;
    }
    // Without a leading ':' in the short options, a missing value is reported as '?' just like an
    // unknown option, hence one message for both.
    if (id == '?' || id == ':') return Fail("unknown option or missing value: " + given);
    if (id == kRole) {
      if (!ParseRole(optarg, o.role)) return Fail(std::string("unknown role: ") + optarg);
    } else if (id == kBadHandshake) {
      o.badHandshake = true;
    } else if (id == kRejectType) {
      o.rejectType = true;
    } else if (id == kOnce) {
      o.once = true;
    } else if (std::string* text = TextTarget(id, o)) {
      *text = optarg;
    } else if (int* number = NumberTarget(id, o)) {
      // optarg is set here because each id with a number target is declared with required_argument
      // in kOptions.
      if (!ParseNumber(optarg, *number)) return Fail(std::string("bad number: ") + optarg);
    }
  }
  // optind now stands at the first word that was not consumed; when it equals argc, all were
  // options or their values.
  if (optind < argc) return Fail("unexpected argument: " + words[static_cast<size_t>(optind)]);
  if (o.role == Role::Receiver && o.store.empty()) return Fail("--role receiver needs --store FILE");
  // An alterByte of 0 or more can only come from the command line, since the default is -1.
  if (o.role != Role::Receiver && (!o.store.empty() || o.alterByte >= 0)) {
    return Fail("--store and --alter-byte belong to --role receiver");
  }
  // The receiver role is included because it plays uploads too. With --noise 1 the tool would get
  // 1 boot byte and the 2-byte greeting, 3 in all, and go on waiting for the fourth.
  if ((o.role == Role::Upload || o.role == Role::Receiver) && o.noise < kLeastUploadNoise) {
    return Fail("--noise " + std::to_string(o.noise) +
                " leaves fewer than the 4 boot bytes the tool's first read waits for; give at "
                "least 2");
  }
  if (o.role == Role::Receiver) {
    // Keeps the directory with its slash: "/tmp/db.bin" gives "/tmp/stb-software.bin", and a bare
    // "db.bin" gives "stb-software.bin" in the current directory. In this role the result replaces
    // a path given with --save.
    const size_t slash = o.store.rfind('/');
    o.save = (slash == std::string::npos ? std::string() : o.store.substr(0, slash + 1)) +
             "stb-software.bin";
  } else if (o.save.empty()) {
    // Reached only when --save gave no path, so a chosen file name is kept for the single-transfer
    // roles.
    o.save = o.role == Role::Upgrade ? "stb-software.bin" : "stb-upload.bin";
  }
  return o;
}

}  // namespace tivane::sim
