// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Remove (Button10Click): deletes the selected player line unless it is a
// section header line or one of the protected slots below 10.

#include "LineList.h"

namespace zub {

// Returns the selection afterwards: the line that followed the deleted one
// (now at the same index), or -1 when the deleted line was the last. With no
// selection (-1), a header line or a slot below 10 nothing changes and the
// selection is returned as it was. An empty line, a single character other
// than "*" or a slot number that is not a number throws; nothing is deleted.
int removeSlot(LineList& roster, int selected);

} // namespace zub
