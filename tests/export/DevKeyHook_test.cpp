// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/DevKeyHook.h"

#include <gtest/gtest.h>

#include <vector>

namespace tivane {
namespace {

using K = DevKey;
using X = KeyTransition;

// Tests the hook that recognises the key sequence End, Q, W, J and then T, B or A, and answers
// with the export to run. Events go one at a time through a hook that remembers how far the
// sequence has come. Releases and auto-repeats advance it, first presses do not, so an ordinary
// press and release counts once. An event is a release unless a case says otherwise.
struct Event {
  DevKey key;
  KeyTransition transition = KeyTransition::Release;
};

std::vector<DevExportKey> Feed(const std::vector<Event>& events) {
  // A new hook for each call keeps a half-typed sequence from reaching the next case.
  DevKeyHook hook;
  std::vector<DevExportKey> exports;
  for (const Event& e : events) {
    if (auto key = hook.OnKey(e.key, e.transition)) exports.push_back(*key);
  }
  return exports;
}

TEST(DevKeyHook, Sequences) {
  using E = DevExportKey;
  struct Case {
    const char* what;
    std::vector<Event> events;
    std::vector<DevExportKey> exports;
  };
  // While Q is held, the first repeat moves the sequence from End to Q, but the second arrives
  // where W is due and clears it, so the W, J and T that follow find nothing started. End is the
  // exception: in the middle of a sequence it neither advances nor clears it. A finished export
  // also clears the state, so the next one needs End again.
  const Case cases[] = {
      {"End Q W J T", {{K::End}, {K::Q}, {K::W}, {K::J}, {K::T}}, {E::T}},
      {"T again right after writes nothing",
       {{K::End}, {K::Q}, {K::W}, {K::J}, {K::T}, {K::T}},
       {E::T}},
      {"End Q X W J T: X breaks it", {{K::End}, {K::Q}, {K::Other}, {K::W}, {K::J}, {K::T}}, {}},
      {"End End Q W J B", {{K::End}, {K::End}, {K::Q}, {K::W}, {K::J}, {K::B}}, {E::B}},
      {"End Q W J A", {{K::End}, {K::Q}, {K::W}, {K::J}, {K::A}}, {E::A}},
      {"End inside the sequence keeps it",
       {{K::End}, {K::Q}, {K::End}, {K::W}, {K::J}, {K::End}, {K::T}},
       {E::T}},
      {"wrong action key clears", {{K::End}, {K::Q}, {K::W}, {K::J}, {K::Q}, {K::T}}, {}},
      {"keys before End do nothing", {{K::Q}, {K::W}, {K::J}, {K::T}}, {}},
      {"out of order", {{K::End}, {K::W}, {K::Q}, {K::J}, {K::T}}, {}},
      {"first presses are not counted",
       {{K::End, X::Press}, {K::Q, X::Press}, {K::W, X::Press}, {K::J, X::Press}, {K::T, X::Press}},
       {}},
      {"press and release pairs count once",
       {{K::End, X::Press},
        {K::End},
        {K::Q, X::Press},
        {K::Q},
        {K::W, X::Press},
        {K::W},
        {K::J, X::Press},
        {K::J},
        {K::B, X::Press},
        {K::B}},
       {E::B}},
      {"holding Q counts as Q and a wrong key",
       {{K::End}, {K::Q, X::AutoRepeat}, {K::Q, X::AutoRepeat}, {K::W}, {K::J}, {K::T}},
       {}},
      {"auto-repeats count like releases",
       {{K::End, X::AutoRepeat}, {K::Q, X::AutoRepeat}, {K::W}, {K::J}, {K::T, X::AutoRepeat}},
       {E::T}},
      {"typed again for a second export",
       {{K::End}, {K::Q}, {K::W}, {K::J}, {K::T}, {K::End}, {K::Q}, {K::W}, {K::J}, {K::B}},
       {E::T, E::B}},
  };
  for (const Case& c : cases) EXPECT_EQ(Feed(c.events), c.exports) << c.what;
}

TEST(DevKeyHook, StageFollowsTheSequence) {
  DevKeyHook hook;
  EXPECT_EQ(hook.Stage(), 0);
  (void)hook.OnKey(K::End, X::Release);
  (void)hook.OnKey(K::Q, X::Release);
  // End and Q have each moved the stage on by one.
  EXPECT_EQ(hook.Stage(), 2);
  (void)hook.OnKey(K::Other, X::Release);
  EXPECT_EQ(hook.Stage(), 0);
}

}  // namespace
}  // namespace tivane
