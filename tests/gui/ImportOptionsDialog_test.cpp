// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ImportOptionsDialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>

namespace tivane {
namespace {

// Sets the controls of the import options dialog and checks the options it returns, once with the
// constructor flag that offers services without PIDs and once without it.
TEST(ImportOptionsDialog, ChoicesBecomeOptions) {
  ImportOptionsDialog sdx(true);
  sdx.WithoutPidsBox()->setChecked(true);
  sdx.EncodingList()->setCurrentIndex(sdx.EncodingList()->findText("iso-8859-9"));
  const ImportOptions options = sdx.Options();
  EXPECT_TRUE(options.servicesWithoutPids);
  EXPECT_FALSE(options.includeDvbS2);
  EXPECT_EQ(options.encoding.encoding, NameEncoding::Iso8859);
  // The list entry is split in two: "iso-8859-9" becomes the ISO 8859 family and part 9.
  EXPECT_EQ(options.encoding.part, 9);

  ImportOptionsDialog xml(false);
  xml.WithoutPidsBox()->setChecked(true);  // not offered for a satellites.xml
  xml.DvbS2Box()->setChecked(true);
  EXPECT_FALSE(xml.Options().servicesWithoutPids);
  EXPECT_TRUE(xml.Options().includeDvbS2);
  EXPECT_EQ(xml.Options().encoding.encoding, NameEncoding::Detect);
}

}  // namespace
}  // namespace tivane
