// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "db/DisplayTexts.h"

namespace tivane {
namespace {

// Pins down the texts that show coded database values, by calling the text functions with a code
// and comparing the result with the expected wording. List and dialog texts come from separate
// functions and may differ for one code: video type 2 is "h.264" in a list and "H.264" in a
// dialog. Odd spellings and capitals in the table are therefore part of the check, as are the
// fallbacks for codes without a text of their own.
struct TextCase {
  const char* what;
  std::string actual;
  const char* expected;
};

TEST(DisplayTexts, ListAndDialogTexts) {
  // The calls run while this table is built. 0x81 reads the same from both ends, but 0x02 gives
  // "01000000", which shows that the lowest bit is written first. 0x0A has bits 1 and 3 set and
  // still gives a single name.
  const TextCase cases[] = {
      {"direction east", DirectionText(0), "EAST"},
      {"direction west", DirectionText(1), "WEST"},
      {"lnb list 1", LnbTypeListText(1), "Universl"},
      {"lnb list 3", LnbTypeListText(3), "Unicable"},
      {"lnb dialog 3", LnbTypeDialogText(3), "unicable"},
      {"tone 1 (import) is on", Tone22kText(1), "ON"},
      {"tone 0", Tone22kText(0), "OFF"},
      {"diseqc list 1", DiSEqCModeListText(1), "DisEqC1.0"},
      {"diseqc list 5", DiSEqCModeListText(5), "DisEqc1.2"},
      {"diseqc list 6 falls back", DiSEqCModeListText(6), "Disable"},
      {"diseqc list 15 falls back", DiSEqCModeListText(15), "Disable"},
      {"diseqc dialog 1", DiSEqCModeDialogText(1), "DisEqc1.0"},
      {"diseqc dialog 6", DiSEqCModeDialogText(6), "USALS"},
      {"diseqc 1.2", DiSEqC12Text(1), "On"},
      {"reserved 1", ReservedText(1), "off"},
      {"pol 0", PolarisationListText(0), "Hor"},
      {"pol 1", PolarisationListText(1), "Ver"},
      {"pol 2", PolarisationListText(2), "CirL"},
      {"pol 3", PolarisationListText(3), "CirR"},
      {"pol dialog 2", PolarisationDialogText(2), "Circular Left"},
      {"audio 3 falls back", AudioModeText(3), "Stereo"},
      {"audio 2", AudioModeText(2), "Right"},
      {"free 1", FreeCAListText(1), "Encrypt"},
      {"fta dialog 0", FreeCADialogText(0), "FTA"},
      {"skip", SkipText(1), "YES"},
      {"lock list", LockListText(1), "Yes"},
      {"lock dialog", LockDialogText(0), "NO"},
      {"cades", CAdesText(1), "video"},
      {"video 2 list", VideoTypeListText(2), "h.264"},
      {"video 2 dialog", VideoTypeDialogText(2), "H.264"},
      {"video 3", VideoTypeListText(3), "other"},
      {"video 7", VideoTypeListText(7), "other"},
      {"ca none", EncryptSystemListText(0), "None"},
      {"ca bits 1 and 3", EncryptSystemListText(0x0A), "Irdeto"},
      {"ca bit 7", EncryptSystemListText(0x80), "Conax"},
      {"ca dialog other", EncryptSystemDialogText(8), "Other ca"},
      {"ttx bit 0 set", TtxStatusText(0x1FFF), "OFF"},
      {"ttx bit 0 clear", TtxStatusText(0x0100), "ON"},
      {"fav 0x81", FavouriteText(0x81), "10000001"},
      {"fav 0", FavouriteText(0), "00000000"},
      {"fav 0x02", FavouriteText(0x02), "01000000"},
      {"port 0", DiSEqC10PortText(0), "A"},
      {"p01", DiSEqC11PortText(0), "P01"},
      {"p16", DiSEqC11PortText(15), "P16"},
  };
  // The std::string on the left makes this compare characters, not pointers, and EXPECT lets the
  // remaining rows run after a mismatch.
  for (const TextCase& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

}  // namespace
}  // namespace tivane
