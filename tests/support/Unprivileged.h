// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a piece of a test as an ordinary user: in a child process that, when the tests run as
// root, drops to the unprivileged uid and gid 65534 with setresuid, so that what binds only
// ordinary users (file modes, the exclusive flag of a terminal) applies.
#pragma once

#include <sys/types.h>

#include <functional>
#include <vector>

namespace tivane::testing {

constexpr unsigned kUnprivilegedId = 65534;

// The child's exit status: what `body` returned, or 128 + signal; -1 when it could not start
// or drop its privileges. The child belongs to `groups` besides its own.
int RunUnprivileged(const std::function<int()>& body, const std::vector<gid_t>& groups = {});

}  // namespace tivane::testing
