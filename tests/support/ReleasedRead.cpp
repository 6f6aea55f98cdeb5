// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ReleasedRead.h"

namespace tivane::testing {

// Makes long numbered texts from a short pattern and turns a finished channel list read into plain
// text. Repeated numbers its copies from 0, so "a#" three times gives "a0a1a2" and the copies can
// be told apart. DescribeRead walks satellites, transponders and services in their stored order,
// so two reads give equal strings only if that order agrees too.
std::string Repeated(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) {
    for (char c : text) {
      if (c == '#') {
        out += std::to_string(i);
      } else {
        out += c;
      }
    }
  }
  return out;
}

std::string DescribeRead(const ChannelListRead& read) {
  const ChannelList& list = read.list;
  // The first line holds the result, the error text and the counts of the whole list.
  std::string text = (read.ok ? "ok " : "not ok ") + read.error + " " +
                     std::to_string(list.recordsRead) + " " + std::to_string(list.otherServices) +
                     " " + std::to_string(list.impossibleTuning) + "\n";
  for (const ListSatellite& s : list.satellites) {
    text += std::to_string(s.position) + " " + s.name + "\n";
    // The indent shows the level: none for a satellite, one space for a transponder, two for a
    // service.
    for (const ListTransponder& t : s.transponders) {
      text += " " + std::to_string(t.frequency) + " " + std::to_string(t.symbolRate) + " " +
              std::to_string(t.polarisation) + " " + std::to_string(t.dvbS2) + " " +
              std::to_string(t.modulation) + " " + std::to_string(t.rollOff) + " " +
              std::to_string(t.transportStreamId) + " " + std::to_string(t.networkId) + "\n";
      for (const ListService& v : t.services) {
        // caIds goes in as its size, not its values. A field left out here cannot make two
        // descriptions differ.
        text += "  " + v.name + "|" + v.shortName + "|" + v.provider + " " +
                std::to_string(v.serviceId) + " " + std::to_string(v.videoPid) + " " +
                std::to_string(v.audioPid) + " " + std::to_string(v.ac3Pid) + " " +
                std::to_string(v.teletextPid) + " " + std::to_string(v.caIds.size()) + " " +
                std::to_string(v.videoStreamType) + " " + std::to_string(v.radio) + "\n";
      }
    }
  }
  return text;
}

}  // namespace tivane::testing
