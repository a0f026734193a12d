// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Loading a team file into the roster list view, beside its floor: the same
// read into a roster that no view watches. The ratio is what the view adds
// (model reset, layout, first paint of the visible rows).
#include "BenchSupport.h"

#include "LineList.h"
#include "ReadTeamFile.h"
#include "TListBox.h"
#include "WidgetBenchMain.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace zub::bench {
namespace {

const BenchFiles* files = nullptr;

void loadIntoListBox(benchmark::State& state, bool large) {
    const std::string path = large ? files->largeFile() : files->blankFile();
    TListBox box;
    box.resize(700, 500);
    box.show();
    QCoreApplication::processEvents();
    LineList unwatched;

    SideBySide timing({"floor"});
    for (auto _ : state) {
        timing.iteration(state, {[&] { unwatched.assign(readTeamFile(path)); }}, [&] {
            box.items().assign(readTeamFile(path));
            box.setItemIndex(0);
            box.repaint();
            QCoreApplication::processEvents();
        });
    }
    if (box.items().count() != unwatched.count())
        state.SkipWithError("the view holds another number of lines");
    timing.report(state);
}

} // namespace
} // namespace zub::bench

int main(int argc, char** argv) {
    using namespace zub::bench;
    return runWidgetBenchmarks(argc, argv, [](const BenchFiles& made) {
        files = &made;
        benchmark::RegisterBenchmark("ListBoxLoad/blank", loadIntoListBox, false)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("ListBoxLoad/1M_lines", loadIntoListBox, true)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->MinWarmUpTime(1.0)
            ->MinTime(3.0);
    });
}
