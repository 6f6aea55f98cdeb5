// SPDX-License-Identifier: GPL-3.0-or-later
// What every channel-list format shares: its file is parsed into a ChannelList and merged.
#pragma once

#include "common/PassedText.h"
#include "formats/ChannelList.h"
#include "formats/FileFormat.h"

namespace tivane {

class ChannelListFormat : public FileFormat {
 public:
  using FileFormat::FileFormat;
  // Parses, then reads the list as ReadList does.
  InputResult ReadBytes(FileBytes bytes, const std::string& path, InputTarget& target,
                        const InputRequest& request, Reporter& reporter) const override;
  ChannelListRead ParseList(FileBytes bytes, const std::string& path,
                            const ImportOptions& options) const override;
  // Clears the lists first when replacing, merges and tells what came of it. A list counts as
  // loaded when something of it was added or updated.
  InputResult ReadList(const ChannelListRead& read, InputTarget& target,
                       const InputRequest& request, Reporter& reporter) const override;

 protected:
  // The list the file holds, or why it cannot be read; what the reading has passed is handed to
  // `passed`.
  [[nodiscard]] virtual ChannelListRead Parse(std::string_view text, const std::string& path,
                                              const ImportOptions& options,
                                              PassedText passed) const = 0;
};

// A parsed list's satellites as the chooser offers them, or nothing when it was not read.
[[nodiscard]] std::optional<std::vector<ListSatelliteChoice>> SatelliteChoices(
    const ChannelListRead& read);

// Whether anything of the list came into the database.
bool ImportedAnything(const ImportSummary& summary);

}  // namespace tivane
