// What a transfer procedure works with: the open port, its primitives and the person's view.
#pragma once

#include <functional>

#include "common/Reporter.h"
#include "link/LinkPort.h"
#include "link/LinkPrimitives.h"

namespace tivane::link {

struct TransferContext {
  LinkPort& port;
  LinkPrimitives& link;
  Reporter& reporter;
  std::function<void()> rebuildTree;  // lets the views show the database again (may be empty)
};

// How a transfer procedure ended: `code` is the procedure's specified result, `completed`
// tells whether every byte went across and was acknowledged.
struct TransferResult {
  int code = 1;
  bool completed = false;
};

}  // namespace tivane::link
