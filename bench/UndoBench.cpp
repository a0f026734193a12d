// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Undo and redo of a step on the 1,000,000-line roster, beside the command
// that made the step, in the same run: Reorder Slots (every line renumbered
// in place) and Load (every line replaced). Each runs as the window runs a
// handler, through the handler runner, on a roster shown in a list view,
// with the view brought up to date after each.
#include "BenchSupport.h"

#include "BlankRoster.h"
#include "HistoryWatcher.h"
#include "ReadTeamFile.h"
#include "ReorderSlots.h"
#include "RosterHistory.h"
#include "TApplication.h"
#include "TListBox.h"
#include "TeamHeader.h"
#include "WidgetBenchMain.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace zub::bench {
namespace {

const BenchFiles* files = nullptr;

// A roster in a shown list view with its history. The roster stands either
// as the command found it or as the command left it.
class Roster {
public:
    explicit Roster(LineStore start, std::function<void(LineList&)> command)
        : m_command(std::move(command)) {
        m_box.resize(700, 500);
        m_box.show();
        m_box.items().assign(std::move(start));
        startHistory();
        settle();
    }

    // As the command found it, with no step to undo or redo; what the
    // history drops goes untimed.
    void toStart() {
        if (m_done)
            undo();
        startHistory();
    }
    // As the command left it, with its step to undo.
    void toDone() {
        if (m_done)
            return;
        if (m_history->redoCount() > 0)
            redo();
        else
            command();
    }
    // As the command found it, with its step to redo.
    void toUndone() {
        toDone();
        undo();
    }

    void command() {
        TApplication::run([this] { m_command(m_box.items()); });
        settle();
        m_done = true;
    }
    void undo() {
        TApplication::runUnwatched([this] { m_history->undo(); });
        settle();
        m_done = false;
    }
    void redo() {
        TApplication::runUnwatched([this] { m_history->redo(); });
        settle();
        m_done = true;
    }
    int steps() const { return m_history->undoCount() + m_history->redoCount(); }

private:
    void startHistory() {
        m_watcher.reset();
        m_history.reset();
        m_history = std::make_unique<RosterHistory>(
            m_box.items(),
            [this] {
                return RosterHistory::WindowState{m_box.itemIndex(), "DEF"};
            },
            [this](const RosterHistory::WindowState& state, bool) {
                m_box.setItemIndex(state.selected);
            },
            kTeamHeaderEnd);
        m_watcher = std::make_unique<HistoryWatcher>(*m_history);
    }
    void settle() {
        m_box.repaint();
        QCoreApplication::processEvents();
    }

    TListBox m_box;
    std::function<void(LineList&)> m_command;
    std::unique_ptr<RosterHistory> m_history;
    std::unique_ptr<HistoryWatcher> m_watcher;
    bool m_done = false;
};

std::unique_ptr<Roster> makeRoster(bool load) {
    if (load) {
        LineList blank;
        buildBlankRoster(blank, "DEF");
        return std::make_unique<Roster>(blank.lines(), [](LineList& roster) {
            roster.assign(readTeamFile(files->largeFile()));
        });
    }
    return std::make_unique<Roster>(readTeamFile(files->largeFile()), reorderSlots);
}

// The undo of the command's step, or its redo, beside the command.
void stepBench(benchmark::State& state, bool load, bool redo) {
    const std::unique_ptr<Roster> roster = makeRoster(load);
    const SideBySide::Lap undone{[&] { roster->toDone(); }, [&] { roster->undo(); }};
    const SideBySide::Lap redone{[&] { roster->toUndone(); }, [&] { roster->redo(); }};
    SideBySide timing({"command"});
    for (auto _ : state)
        timing.iteration(state, {{[&] { roster->toStart(); }, [&] { roster->command(); }}},
                         redo ? redone : undone);
    if (roster->steps() != 1)
        state.SkipWithError("the command left no step");
    timing.report(state);
}

} // namespace
} // namespace zub::bench

int main(int argc, char** argv) {
    using namespace zub::bench;
    return runWidgetBenchmarks(argc, argv, [](const BenchFiles& made) {
        files = &made;
        for (const bool load : {false, true})
            for (const bool redo : {false, true})
                benchmark::RegisterBenchmark((std::string(redo ? "Redo/" : "Undo/") +
                                              (load ? "Load" : "ReorderSlots") + "/1M_lines")
                                                 .c_str(),
                                             stepBench, load, redo)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond)
                    // The untimed work around an undo of Load (the command
                    // itself, dropping a million lines) is far longer than
                    // the undo: a time goal would run for many minutes.
                    ->Iterations(12);
    });
}
