// SPDX-License-Identifier: GPL-3.0-or-later
// Command-line options of tivane-stb-sim.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tivane::sim {

// Upload, Download and Upgrade play one transfer each; Receiver plays a receiver that keeps its
// database and software across transfers (--store).
enum class Role { Upload, Download, Upgrade, Receiver };

struct SimOptions {
  Role role = Role::Upload;
  std::string link;           // symbolic link made to the slave's path
  int baud = 115200;          // 0: no pacing
  int bootDelayMs = 300;      // after the tool opened the port
  int noise = 2;              // boot bytes before a greeting
  bool badHandshake = false;  // answer the handshake with a wrong byte
  bool rejectType = false;    // answer the software type with NAK
  int nakFrame = 0;           // NAK the n-th frame received (1 = header) ...
  int nakTimes = 1;           // ... this many times
  int corruptFrame = 0;       // corrupt the checksum of the n-th frame sent (1 = header) ...
  int corruptTimes = 1;       // ... this many times
  int ignoreRequests = 0;     // stay silent for the first n connection requests
  int silentAfter = 0;        // fall silent after n frames (0: never)
  int gapMs = 30;             // upgrade: a pause this long ends a short frame
  int idleMs = 1500;          // upgrade: no frame for this long after a full one ends the file
  std::string save;           // where the received image or software is written
  std::string image;          // download: the image file served (none: a small demo database)
  bool once = false;          // exit when the tool closes the port after a completed transfer
  std::string store;          // receiver: the database image it keeps (created blank when missing)
  int alterByte = -1;         // receiver: a download serves this body byte changed (-1: none)
};

// What the command line asks for besides playing the receiver.
enum class SimRequest { Run, Help, Version };

// The options, or nothing: after --help or --version (`request` says which), or after printing
// why they are wrong.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args,
                                          SimRequest& request);
const char* SimUsage();

}  // namespace tivane::sim
