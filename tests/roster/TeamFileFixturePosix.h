// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The POSIX tests' helpers: the unprivileged user the permission cases run
// as, and named pipes.

#include "TeamFileFixture.h"

#include <sys/types.h>

namespace zub {

// "nobody": the user the permission cases run as when the tests run as root.
inline constexpr uid_t kTesterId = 65534;

bool runningAsRoot();
// Gives a path to the tester when running as root (no-op otherwise).
void ownByTester(const fs::path& path);

// A named pipe; with `held`, the test holds it open for reading and writing,
// so it has a writer that sends nothing and a reader that takes nothing.
fs::path namedPipe(const fs::path& path, bool held);

} // namespace zub
