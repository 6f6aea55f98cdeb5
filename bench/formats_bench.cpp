// SPDX-License-Identifier: GPL-3.0-or-later
// Reading channel lists into a database: satellites.xml and VDR channels.conf of the real lists'
// size (1x) and 4x and 16x that, parsed alone and parsed and merged into an empty database (with
// inputs within the database's limits at every size), each against a byte scan of the same text,
// so that MB_per_s shows the speed and its staying flat shows that the work grows linearly; and
// the peak memory of `tivane-cli info` and `convert` on a 42 MB list. The real lists themselves
// are read when ../shared/realdata is there.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ChildPeak.h"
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

// 60 satellites of 33 transponders, the most a database holds, `scale` times over: the copies
// are the same entries again, so the merge does its whole work at every size.
std::string SatellitesXmlWithinLimits(int scale) {
  std::string block;
  for (int s = 0; s < 60; ++s) {
    block += "\t<sat name=\"Kestrel " + std::to_string(s) + "\" flags=\"1\" position=\"" +
             std::to_string(s * 30 - 900) + "\">\n";
    for (int t = 0; t < 33; ++t) {
      block += "\t\t<transponder frequency=\"" + std::to_string(10700000 + t * 31250) +
               "\" symbol_rate=\"27500000\" polarization=\"" + std::to_string(t % 2) +
               "\" fec_inner=\"3\" system=\"0\" modulation=\"1\"/>\n";
    }
    block += "\t</sat>\n";
  }
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<satellites>\n";
  for (int i = 0; i < scale; ++i) text += block;
  return text + "</satellites>\n";
}

// The real channels.conf's size (within the limits), `scale` times over.
std::string VdrChannelsWithinLimits(int scale) {
  const std::string once = VdrChannels(1);
  std::string text;
  for (int i = 0; i < scale; ++i) text += once;
  return text;
}

// Reads `text` (and merges it into an empty database), against a byte scan of the same text
// (its lines counted) in the same run.
template <typename Reader>
void Read(benchmark::State& state, const std::string& text, Reader read, bool merge) {
  if (text.empty()) {
    state.SkipWithError("the real list is not there");
    return;
  }
  tivane::testing::ScriptedReporter reporter;
  tivane::ImportOptions options;
  options.includeDvbS2 = true;
  long lines = 0;
  tivane::bench::TimePaired(
      state, [&] { reporter.Clear(); },
      [&] {
        const ChannelListRead list = read(text);
        if (merge) {
          ChannelDatabase db;
          benchmark::DoNotOptimize(tivane::MergeChannelList(db, list.list, options, reporter));
        }
        benchmark::DoNotOptimize(list.list.recordsRead);
      },
      [&] { lines = std::count(text.begin(), text.end(), '\n'); });
  benchmark::DoNotOptimize(lines);
  state.SetBytesProcessed(static_cast<int64_t>(text.size()) * state.iterations());
  state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}

ChannelListRead ReadXml(const std::string& text) { return tivane::ReadSatellitesXml(text); }
ChannelListRead ReadVdr(const std::string& text) { return tivane::ReadVdrChannels(text); }

void BM_SatellitesXmlParse(benchmark::State& state) {
  Read(state, SatellitesXml(static_cast<int>(state.range(0))), ReadXml, false);
}
void BM_SatellitesXmlIntoDatabase(benchmark::State& state) {
  Read(state, SatellitesXmlWithinLimits(static_cast<int>(state.range(0))), ReadXml, true);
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
  Read(state, VdrChannelsWithinLimits(static_cast<int>(state.range(0))), ReadVdr, true);
}
void BM_RealSatellitesXmlIntoDatabase(benchmark::State& state) {
  Read(state, RealList("transponders/satellites.xml"), ReadXml, true);
}
void BM_RealVdrIntoDatabase(benchmark::State& state) {
  Read(state, RealList("vdr/channels.conf"), ReadVdr, true);
}

// `tivane-cli info` (second Arg 0) or `convert` into a DBM file (1) of a text list of about
// 42 MB (first Arg 0: satellites.xml, 1: channels.conf), its own peak memory against the bound
// of 1.1 times the input and 8 MB, and the peak of the same command on a list of one record as
// the floor.
void BM_CliPeakMemoryOfTextList(benchmark::State& state) {
  const bool xml = state.range(0) == 0;
  const bool convert = state.range(1) == 1;
  tivane::testing::TempFolder folder;
  const std::string name = xml ? "satellites.xml" : "channels.conf";
  const std::string text = xml ? SatellitesXml(105) : VdrChannels(110);
  const std::string path = folder.Write(name, text);
  const std::string one = folder.Write(
      "one-" + name, xml ? SatellitesXml(1).substr(0, 400) + "</sat></satellites>\n"
                         : VdrChannels(1).substr(0, VdrChannels(1).find('\n', 20) + 1));
  const auto command = [&](const std::string& input) {
    return convert ? std::vector<std::string>{TIVANE_CLI_PATH, "convert", input, "-o",
                                              folder.File("out.DBM")}
                   : std::vector<std::string>{TIVANE_CLI_PATH, "info", input};
  };
  tivane::bench::ChildRun run;
  for (auto _ : state) {
    run = tivane::bench::RunMeasured(command(path), folder.File("run.out"));
  }
  const tivane::bench::ChildRun floor =
      tivane::bench::RunMeasured(command(one), folder.File("one.out"));
  const double inputMb = static_cast<double>(text.size()) / 1e6;
  state.counters["input_MB"] = inputMb;
  state.counters["peak_MB"] = run.peakMb;
  state.counters["baseline_peak_MB"] = floor.peakMb;
  state.counters["bound_MB"] = 1.1 * inputMb + 8;
  state.counters["ratio_to_bound"] = run.peakMb / (1.1 * inputMb + 8);
  if (!run.succeeded) state.SkipWithError("tivane-cli failed");
}

}  // namespace

BENCHMARK(BM_CliPeakMemoryOfTextList)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Iterations(1)
    ->Apply(Repeated);
BENCHMARK(BM_SatellitesXmlParse)->Arg(1)->Arg(4)->Arg(16)->Apply(tivane::bench::RepeatedPaired);
BENCHMARK(BM_SatellitesXmlIntoDatabase)
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->Apply(tivane::bench::RepeatedPaired);
BENCHMARK(BM_SatellitesXmlAmpersandName)
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->Apply(tivane::bench::RepeatedPaired);
BENCHMARK(BM_VdrParse)->Arg(1)->Arg(4)->Arg(16)->Apply(tivane::bench::RepeatedPaired);
BENCHMARK(BM_VdrIntoDatabase)->Arg(1)->Arg(4)->Arg(16)->Apply(tivane::bench::RepeatedPaired);
BENCHMARK(BM_RealSatellitesXmlIntoDatabase)->Apply(tivane::bench::RepeatedPaired);
BENCHMARK(BM_RealVdrIntoDatabase)->Apply(tivane::bench::RepeatedPaired);
