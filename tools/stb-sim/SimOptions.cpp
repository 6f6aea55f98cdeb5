#include "SimOptions.h"

#include <cstdio>
#include <cstdlib>

namespace tivane::sim {

const char* SimUsage() {
  return "Usage: tivane-stb-sim [OPTIONS]\n"
         "Plays the receiver on a pseudo-terminal; prints the terminal's path first.\n"
         "  --role upload|download|upgrade  what the receiver does (default upload)\n"
         "  --link PATH         make a symbolic link PATH to the terminal\n"
         "  --baud N            line rate to pace at, 8N1 (default 115200; 0 = unpaced)\n"
         "  --boot-delay MS     boot this long after the tool opened the port (default 300)\n"
         "  --noise N           boot bytes before a greeting (default 2)\n"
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
         "  --once              exit once the tool closed the port after a completed transfer\n"
         "Restart the receiver (boot again) with a key press (Enter) or SIGUSR1.\n";
}

std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, bool& help) {
  SimOptions o;
  help = false;
  auto fail = [](const std::string& why) -> std::optional<SimOptions> {
    std::fprintf(stderr, "tivane-stb-sim: %s (see --help)\n", why.c_str());
    return std::nullopt;
  };
  struct IntOption {
    const char* name;
    int* target;
  };
  const IntOption ints[] = {
      {"--baud", &o.baud},
      {"--boot-delay", &o.bootDelayMs},
      {"--noise", &o.noise},
      {"--nak-frame", &o.nakFrame},
      {"--nak-times", &o.nakTimes},
      {"--corrupt-frame", &o.corruptFrame},
      {"--corrupt-times", &o.corruptTimes},
      {"--ignore-requests", &o.ignoreRequests},
      {"--silent-after", &o.silentAfter},
      {"--gap-ms", &o.gapMs},
      {"--idle-ms", &o.idleMs},
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--help" || a == "-h") {
      help = true;
      return std::nullopt;
    }
    if (a == "--bad-handshake") {
      o.badHandshake = true;
      continue;
    }
    if (a == "--reject-type") {
      o.rejectType = true;
      continue;
    }
    if (a == "--once") {
      o.once = true;
      continue;
    }
    if (!hasValue) return fail("unknown option or missing value: " + a);
    const std::string& value = args[++i];
    if (a == "--role") {
      if (value == "upload") {
        o.role = Role::Upload;
      } else if (value == "download") {
        o.role = Role::Download;
      } else if (value == "upgrade") {
        o.role = Role::Upgrade;
      } else {
        return fail("unknown role: " + value);
      }
      continue;
    }
    if (a == "--link") {
      o.link = value;
      continue;
    }
    if (a == "--save") {
      o.save = value;
      continue;
    }
    if (a == "--image") {
      o.image = value;
      continue;
    }
    bool matched = false;
    for (const IntOption& opt : ints) {
      if (a != opt.name) continue;
      char* end = nullptr;
      const long v = std::strtol(value.c_str(), &end, 10);
      if (value.empty() || *end || v < 0 || v > 100000000) return fail("bad number: " + value);
      *opt.target = static_cast<int>(v);
      matched = true;
    }
    if (!matched) return fail("unknown option: " + a);
  }
  if (o.save.empty()) o.save = o.role == Role::Upgrade ? "stb-software.bin" : "stb-upload.bin";
  return o;
}

}  // namespace tivane::sim
