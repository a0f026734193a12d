// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "UnfinishedSaves.h"

#include <array>
#include <atomic>
#include <cstring>
#include <memory>

namespace zub::unfinished {

namespace {

enum State : int {
    kFree,     // no name; a save may take the slot
    kFilling,  // a save writes its name in; the handler leaves it
    kKept,     // a name the handler removes
    kRemoving, // the handler has it: nobody else touches it again
};

struct Slot {
    std::atomic<int> state{kFree};
    // Grown only while the slot is being filled, and never given back: the
    // handler may be reading it on another thread until the state changes.
    std::unique_ptr<char[]> path;
    std::size_t capacity = 0;
};

static_assert(std::atomic<int>::is_always_lock_free,
              "a signal handler may only use lock-free atomics");

// A save at a time, as a rule; many threads saving at once are the most.
std::array<Slot, 64> s_slots;
std::atomic<int> s_making{0};

} // namespace

Making::Making() {
    s_making.fetch_add(1, std::memory_order_acq_rel);
}

Making::~Making() {
    s_making.fetch_sub(1, std::memory_order_acq_rel);
}

int keep(const std::string& path) {
    for (std::size_t i = 0; i < s_slots.size(); ++i) {
        Slot& slot = s_slots[i];
        int expected = kFree;
        if (!slot.state.compare_exchange_strong(expected, kFilling, std::memory_order_acquire))
            continue;
        if (slot.capacity < path.size() + 1) {
            slot.path = std::make_unique<char[]>(path.size() + 1);
            slot.capacity = path.size() + 1;
        }
        std::memcpy(slot.path.get(), path.c_str(), path.size() + 1);
        slot.state.store(kKept, std::memory_order_release);
        return static_cast<int>(i);
    }
    return -1;
}

void giveUp(int slot) {
    if (slot < 0)
        return;
    // A handler that has taken the name keeps it: the program is ending.
    int expected = kKept;
    s_slots[static_cast<std::size_t>(slot)].state.compare_exchange_strong(
        expected, kFree, std::memory_order_acq_rel);
}

void removeAll(void (*remove)(const char* path), bool (*pause)()) {
    while (s_making.load(std::memory_order_acquire) > 0 && pause()) {
    }
    for (Slot& slot : s_slots) {
        int expected = kKept;
        if (slot.state.compare_exchange_strong(expected, kRemoving, std::memory_order_acq_rel))
            remove(slot.path.get());
    }
}

} // namespace zub::unfinished
