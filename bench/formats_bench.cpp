// SPDX-License-Identifier: GPL-3.0-or-later
// Reading channel lists into a database: satellites.xml and VDR channels.conf of the real lists'
// size (1x) and 4x and 16x that, parsed alone and parsed and merged into an empty database, so
// that MB_per_s shows the speed and its staying flat shows that the work grows linearly. The real
// lists themselves are read when ../shared/realdata is there.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "Repeated.h"
#include "formats/ListMerge.h"
#include "formats/SatellitesXml.h"
#include "formats/VdrChannels.h"
#include "support/ScriptedReporter.h"
#include "support/TempFolder.h"

namespace {

using tivane::ChannelDatabase;
using tivane::ChannelListRead;
using tivane::bench::Repeated;

// 208 satellites of 16 transponders (the size of a full satellites.xml) times `scale`.
std::string SatellitesXml(int scale) {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<satellites>\n";
  for (int s = 0; s < 208 * scale; ++s) {
    text += "\t<sat name=\"" + std::to_string(s % 1800 / 10) + "." + std::to_string(s % 10) +
            "E Kestrel &amp; Kite " + std::to_string(s) + "\" flags=\"1\" position=\"" +
            std::to_string(s % 3600 - 1800) + "\">\n";
    for (int t = 0; t < 16; ++t) {
      text += "\t\t<transponder frequency=\"" + std::to_string(10700000 + t * 31250) +
              "\" symbol_rate=\"27500000\" polarization=\"" + std::to_string(t % 2) +
              "\" fec_inner=\"3\" system=\"" + std::to_string(t % 3 == 0) +
              "\" modulation=\"1\"/>\n";
    }
    text += "\t</sat>\n";
  }
  return text + "</satellites>\n";
}

// 3141 services on 210 transponders of two satellites (the size of the real channels.conf)
// times `scale`.
std::string VdrChannels(int scale) {
  std::string text;
  for (int i = 0; i < 3141 * scale; ++i) {
    if (i % 13 == 0) text += ":Group " + std::to_string(i) + "\n";
    const int tp = i % (210 * scale);
    text += "Tivane Programme " + std::to_string(i) +
            ",TP;Tivane Media:" + std::to_string(10700 + tp % 900) + ":" + (tp % 2 ? "v" : "h") +
            "C34M2O0S" + std::to_string(tp % 3 == 0) + ":S" +
            (tp < 105 * scale ? "19.2E" : "13.0E") + ":27500:" + std::to_string(100 + i % 7000) +
            "=2:" + std::to_string(101 + i % 7000) + "=deu@3;" + std::to_string(102 + i % 7000) +
            "=deu@106:" + std::to_string(103 + i % 7000) + ";104=deu:0:" + std::to_string(i + 1) +
            ":1:" + std::to_string(1000 + tp) + ":0\n";
  }
  return text;
}

std::string RealList(const std::string& name) {
  const std::string path = std::string(TIVANE_SHARED_DIR) + "/realdata/" + name;
  if (!std::filesystem::exists(path)) return {};
  return tivane::testing::ReadTestFile(path);
}

template <typename Reader>
void Read(benchmark::State& state, const std::string& text, Reader read, bool merge) {
  if (text.empty()) {
    state.SkipWithError("the real list is not there");
    return;
  }
  tivane::testing::ScriptedReporter reporter;
  tivane::ImportOptions options;
  options.includeDvbS2 = true;
  for (auto _ : state) {
    const ChannelListRead list = read(text);
    if (merge) {
      ChannelDatabase db;
      benchmark::DoNotOptimize(tivane::MergeChannelList(db, list.list, options, reporter));
    }
    benchmark::DoNotOptimize(list.list.recordsRead);
    reporter.Clear();
  }
  state.SetBytesProcessed(static_cast<int64_t>(text.size()) * state.iterations());
  state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}

ChannelListRead ReadXml(const std::string& text) { return tivane::ReadSatellitesXml(text); }
ChannelListRead ReadVdr(const std::string& text) { return tivane::ReadVdrChannels(text); }

void BM_SatellitesXmlParse(benchmark::State& state) {
  Read(state, SatellitesXml(static_cast<int>(state.range(0))), ReadXml, false);
}
void BM_SatellitesXmlIntoDatabase(benchmark::State& state) {
  Read(state, SatellitesXml(static_cast<int>(state.range(0))), ReadXml, true);
}
// One satellite whose name is `megabytes` MB of "&" without a ";": MB_per_s stays flat when
// reading references is linear.
void BM_SatellitesXmlAmpersandName(benchmark::State& state) {
  const std::string name(static_cast<size_t>(state.range(0)) << 20, '&');
  Read(state, "<satellites><sat name=\"" + name + "\" position=\"1\"/></satellites>", ReadXml,
       false);
}
void BM_VdrParse(benchmark::State& state) {
  Read(state, VdrChannels(static_cast<int>(state.range(0))), ReadVdr, false);
}
void BM_VdrIntoDatabase(benchmark::State& state) {
  Read(state, VdrChannels(static_cast<int>(state.range(0))), ReadVdr, true);
}
void BM_RealSatellitesXmlIntoDatabase(benchmark::State& state) {
  Read(state, RealList("transponders/satellites.xml"), ReadXml, true);
}
void BM_RealVdrIntoDatabase(benchmark::State& state) {
  Read(state, RealList("vdr/channels.conf"), ReadVdr, true);
}

}  // namespace

BENCHMARK(BM_SatellitesXmlParse)->Arg(1)->Arg(4)->Arg(16)->Apply(Repeated);
BENCHMARK(BM_SatellitesXmlIntoDatabase)->Arg(1)->Arg(4)->Arg(16)->Apply(Repeated);
BENCHMARK(BM_SatellitesXmlAmpersandName)->Arg(1)->Arg(4)->Arg(16)->Apply(Repeated);
BENCHMARK(BM_VdrParse)->Arg(1)->Arg(4)->Arg(16)->Apply(Repeated);
BENCHMARK(BM_VdrIntoDatabase)->Arg(1)->Arg(4)->Arg(16)->Apply(Repeated);
BENCHMARK(BM_RealSatellitesXmlIntoDatabase)->Apply(Repeated);
BENCHMARK(BM_RealVdrIntoDatabase)->Apply(Repeated);

