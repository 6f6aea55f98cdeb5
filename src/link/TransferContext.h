// SPDX-License-Identifier: GPL-3.0-or-later
// What a transfer procedure works with: the open port, its primitives and the person's view.
#pragma once

#include <functional>
#include <string>

#include "common/Reporter.h"
#include "db/ChannelDatabase.h"
#include "files/DatabaseImage.h"
#include "link/LinkPort.h"
#include "link/LinkPrimitives.h"

namespace tivane::link {

enum class TransferKind { Upload, Download, Upgrade };

struct TransferContext {
  LinkPort& port;
  LinkPrimitives& link;
  Reporter& reporter;
  std::function<void()> rebuildTree;  // lets the views show the database again (may be empty)
  // How the database's transponders are ordered when the procedure normalises it.
  TransponderOrder transponderOrder = TransponderOrder::AsListed;
};

// How a transfer procedure ended: `code` is the result the procedure returns, `completed`
// tells whether every byte went across and was acknowledged, `failure` what failed, in the
// words the command line prints ("block 812 of 1857 was not acknowledged after 3 attempts").
struct TransferResult {
  TransferResult(int c = 1, bool done = false, std::string why = {})
      : code(c), completed(done), failure(std::move(why)) {}

  int code = 1;
  bool completed = false;
  std::string failure;
  // What went across once completed: the image (header included) or the software file, and
  // the records of an image.
  size_t bytes = 0;
  std::string sha256;  // of those bytes, as 64 hexadecimal digits
  ImageCounts counts;
  // Set by the session: the transfer ended because the line was lost, or on a cancel.
  bool lineLost = false;
  bool cancelled = false;
};

}  // namespace tivane::link
