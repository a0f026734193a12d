// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The new files of the saves in progress, kept where the handler that ends
// the program on Ctrl+C, SIGTERM or SIGHUP (Windows: the console's Ctrl+C,
// Ctrl+Break or close) finds them and removes them, so an interrupted save
// leaves nothing beside the file it would have replaced. For the files of
// this folder (FileSave and the handlers of posix/ and win32/).
//
// The handler may run at any moment, on any thread, also while a save keeps
// or gives up its file: the names are kept in slots made beforehand, each
// taken and given back through one atomic state, so the handler takes no
// lock, allocates nothing and calls nothing but the removal it is given,
// which is what a POSIX signal handler may do.

#include <string>

namespace zub::unfinished {

// Held while a save makes its new file and keeps its name: a handler waits
// until every one is done, so the file just made is removed too. The thread
// that makes the file must not run the handler meanwhile (a POSIX save holds
// the signals back for as long).
class Making {
public:
    Making();
    ~Making();
    Making(const Making&) = delete;
    Making& operator=(const Making&) = delete;
};

// Keeps the name of a new file: the slot that holds it, or -1 when every
// slot is taken (that file is then left behind by an interrupt).
int keep(const std::string& path);

// The file kept in `slot` is in its place or removed: the name is given up
// (-1 is no slot). Called after the rename or the removal, so an interrupt
// in between removes at most a name that is no longer there.
void giveUp(int slot);

// For the handler: waits, through `pause` (false: waited long enough), until
// no save is making its file, then removes every file kept, through
// `remove`. Each file is removed once, however many handlers run at once;
// a slot stays taken afterwards, as the program is ending.
void removeAll(void (*remove)(const char* path), bool (*pause)());

} // namespace zub::unfinished
