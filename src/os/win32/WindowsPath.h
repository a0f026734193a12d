// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Windows paths as the file system needs them. For the Win32 files of this
// folder only.

#include <string>

namespace zub {

// The long form of `path` (\\?\C:\... or \\?\UNC\server\share\...), or
// nothing when the path names no file on a disk: a device name, the device
// namespace, a pipe, a stream. A path given in the long form already is
// taken as it stands, as Windows takes it.
std::wstring diskPath(std::wstring path);

// Follows symbolic links from `path` (a long form, or nothing) to the file
// that is really written, so saving through a link updates the link's
// target and leaves the link in place. A name that does not exist (yet) is
// its own target; other reparse points (a cloud file's placeholder, say) are
// files of their own. False for a loop of links, a link to no file on a
// disk, or a path that cannot be looked at.
bool resolveTarget(std::wstring path, std::wstring& target);

} // namespace zub
