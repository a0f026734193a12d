// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The commands on the 1,000,000-line roster, held by a shown roster list, each
// beside its floors in the same iterations:
//
//   bytes  a bare loop doing the same byte work over the same lines, held as
//          plain pointers into one copy of the file's text (no checks beyond
//          those that decide the command's outcome, no view);
//   blank  the same command on the blank roster (37 lines), for the commands
//          whose cost must not grow with the roster.
//
// x_bytes and x_blank are the ratios. Saving is in zub_bench (WriteTeamFile).
#include "BenchSupport.h"

#include "ApplyPlayerLine.h"
#include "BlankRoster.h"
#include "ClearLine.h"
#include "DefenseToggle.h"
#include "EntryLayout.h"
#include "PlayerFields.h"
#include "PlayerSwitch.h"
#include "ReadPlayerLine.h"
#include "ReadTeamFile.h"
#include "RemoveSlot.h"
#include "ReorderSlots.h"
#include "TListBox.h"
#include "WidgetBenchMain.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstring>
#include <deque>
#include <memory>
#include <stdexcept>

namespace zub::bench {
namespace {

const BenchFiles* files = nullptr;

class PlainField : public TextField {
public:
    std::string fieldText() const override { return m_text; }
    void setFieldText(const std::string& text) override { m_text = text; }

private:
    std::string m_text;
};

// The entry fields as plain texts, filled as a user would leave them.
struct Fields {
    Fields() {
        for (const FieldLayout& row : kEntryLayout) {
            plain.emplace_back();
            fields.bind(row.number, plain.back());
            plain.back().setFieldText(std::string(static_cast<std::size_t>(row.width), '7'));
        }
        fields[16].setFieldText("141-7");
        fields[17].setFieldText("   - ");
    }
    std::deque<PlainField> plain;
    EntryFields fields;
};

// The floor's roster: the file's text and a pointer and length for each line.
struct PlainLines {
    explicit PlainLines(const std::string& path) : text(fileBytes(path)) {
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find('\r', at);
            lines.push_back({text.data() + at, end - at});
            at = end + 2;
        }
    }
    struct Line {
        char* data;
        std::size_t size;
    };
    std::string text;
    std::vector<Line> lines;
};

// The roster, shown in a roster list as the window shows it.
struct ShownRoster {
    explicit ShownRoster(const std::string& path) {
        box.resize(721, 281);
        box.items().assign(readTeamFile(path));
        box.show();
        box.setItemIndex(1);
        QCoreApplication::processEvents();
    }
    LineList& lines() { return box.items(); }
    TListBox box;
};

struct Rosters {
    ShownRoster large{files->largeFile()};
    ShownRoster blank{files->blankFile()};
    PlainLines plain{files->largeFile()};
    Fields fields;
};
std::unique_ptr<Rosters> rosters;

// A line of the middle of the large roster, another each time.
int someLine(int n) {
    return 1 +
           static_cast<int>(static_cast<long long>(n) * 7919 % (BenchFiles::kLargeLineCount - 2));
}

// A command on one line: on a line of the large roster (another each time),
// beside the bare byte work on the same line and the command on a player
// line of the blank roster. `command(lines, index)`, `bytes(line)`.
template <typename Command, typename Bytes>
void oneLine(benchmark::State& state, Command command, Bytes bytes) {
    Rosters& r = *rosters;
    SideBySide timing({"bytes", "blank"});
    int n = 0;
    for (auto _ : state) {
        const int at = someLine(++n);
        timing.iteration(state,
                         {[&] { bytes(r.plain.lines[static_cast<std::size_t>(at)]); },
                          [&] { command(r.blank.lines(), 1 + n % 9); }},
                         [&] { command(r.large.lines(), at); });
    }
    timing.report(state);
}

// Selecting a line reads its columns into the entry fields.
void select(benchmark::State& state) {
    EntryFields& fields = rosters->fields.fields;
    oneLine(
        state,
        [&](LineList& lines, int at) {
            readPlayerLine(lines, at, PlayerType::BatterStarting, fields);
        },
        [&](PlainLines::Line line) {
            for (const FieldLayout& row : kEntryLayout)
                if (row.batter.exists())
                    fields[row.number].setFieldText(std::string(
                        line.data + row.batter.first - 1,
                        static_cast<std::size_t>(row.batter.last - row.batter.first + 1)));
        });
}

// The same with the list's own part: the line selected and scrolled into
// sight, the one before it deselected and both repainted.
void selectInList(benchmark::State& state) {
    Rosters& r = *rosters;
    SideBySide timing({"blank"});
    int n = 0;
    const auto selectAt = [&](ShownRoster& roster, int at) {
        roster.box.setItemIndex(at);
        readPlayerLine(roster.lines(), at, PlayerType::BatterStarting, r.fields.fields);
        roster.box.repaint();
    };
    for (auto _ : state) {
        ++n;
        // Far apart in both lists, so that each selection scrolls.
        timing.iteration(state, {[&] { selectAt(r.blank, n % 2 ? 2 : 33); }},
                         [&] { selectAt(r.large, someLine(n)); });
    }
    timing.report(state);
}

// Apply writes every batter column from its field, in a copy of the line
// put back whole.
void apply(benchmark::State& state) {
    const EntryFields& fields = rosters->fields.fields;
    oneLine(
        state,
        [&](LineList& lines, int at) {
            applyPlayerLine(lines, at, PlayerType::BatterStarting, fields);
        },
        [&](PlainLines::Line line) {
            std::string copy(line.data, line.size);
            for (const FieldLayout& row : kEntryLayout) {
                if (!row.batter.exists())
                    continue;
                const std::string text = fields[row.number].fieldText();
                copy.replace(static_cast<std::size_t>(row.batter.first - 1), text.size(), text);
            }
            std::memcpy(line.data, copy.data(), line.size);
        });
}

// Clear Line blanks the line after its slot number and empties the fields.
void clear(benchmark::State& state) {
    Fields emptied;
    oneLine(
        state,
        [&](LineList& lines, int at) {
            clearLine(lines, at, PlayerType::BatterStarting, emptied.fields);
        },
        [&](PlainLines::Line line) {
            std::memset(line.data + 2, ' ', line.size - 2);
            clearPlayerFields(emptied.fields);
        });
}

// Writes every player line's number, as Reorder Slots does.
void numberPlayerLines(PlainLines& plain) {
    int number = 1;
    for (const PlainLines::Line& line : plain.lines) {
        if (line.size == 0 || line.data[0] == '*')
            continue;
        const std::string digits = twoDigitSlot(number++);
        line.data[0] = digits[0];
        line.data[1] = digits[1];
    }
}

// Reorder Slots changes nothing unless every line can take its number: the
// bare loop checks every line (only a line shorter than two characters can
// fail), then numbers the player lines. bytes_one_pass numbers without the
// check, as no all-or-nothing command can.
void renumberBytes(PlainLines& plain) {
    for (const PlainLines::Line& line : plain.lines)
        if (line.size < 2 && (line.size == 0 || line.data[0] != '*'))
            throw std::runtime_error("a line cannot take its number");
    numberPlayerLines(plain);
}

void reorder(benchmark::State& state) {
    Rosters& r = *rosters;
    SideBySide timing({"bytes", "bytes_one_pass"});
    for (auto _ : state) {
        timing.iteration(state,
                         {[&] { renumberBytes(r.plain); }, [&] { numberPlayerLines(r.plain); }},
                         [&] { reorderSlots(r.large.lines()); });
    }
    timing.report(state);
}

// Player Switch reads the slot number of every player line, exchanges the
// two lines it found last and renumbers.
void switchBytes(PlainLines& plain, int first, int second) {
    std::size_t firstIndex = 0;
    std::size_t secondIndex = 0;
    bool found[2] = {false, false};
    for (std::size_t i = 0; i < plain.lines.size(); ++i) {
        const PlainLines::Line& line = plain.lines[i];
        if (line.size == 0)
            throw std::runtime_error("an empty line");
        if (line.data[0] == '*')
            continue;
        if (line.size < 2 || line.data[0] < '0' || line.data[0] > '9' || line.data[1] < '0' ||
            line.data[1] > '9')
            throw std::runtime_error("not a slot number");
        const int slot = (line.data[0] - '0') * 10 + (line.data[1] - '0');
        if (slot == first) {
            firstIndex = i;
            found[0] = true;
        }
        if (slot == second) {
            secondIndex = i;
            found[1] = true;
        }
    }
    if (!found[0] || !found[1])
        throw std::runtime_error("a slot was not found");
    std::swap(plain.lines[firstIndex], plain.lines[secondIndex]);
    numberPlayerLines(plain);
}

void playerSwitchBench(benchmark::State& state) {
    Rosters& r = *rosters;
    SideBySide timing({"bytes"});
    for (auto _ : state) {
        timing.iteration(state, {[&] { switchBytes(r.plain, 5, 12); }}, [&] {
            if (playerSwitch(r.large.lines(), "05", "12").notFound)
                throw std::runtime_error("a slot was not found");
        });
    }
    timing.report(state);
}

// The toggle checks the first three characters of every line and writes the
// word into the batter section headers it finds.
void toggle(benchmark::State& state) {
    Rosters& r = *rosters;
    SideBySide timing({"bytes"});
    std::string caption = "DEF";
    std::string plainWord = "DEF";
    for (auto _ : state) {
        timing.iteration(state, {[&] {
                             plainWord = plainWord == "ERR" ? "DEF" : "ERR";
                             std::vector<std::size_t> headers{0};
                             for (std::size_t i = 0; i < r.plain.lines.size(); ++i) {
                                 const PlainLines::Line& line = r.plain.lines[i];
                                 if (line.size < 3)
                                     throw std::runtime_error("a short line");
                                 if (i > 0 && line.data[0] == '*' &&
                                     (std::memcmp(line.data, "* B", 3) == 0 ||
                                      std::memcmp(line.data, "*Be", 3) == 0))
                                     headers.push_back(i);
                             }
                             for (std::size_t i : headers)
                                 std::memcpy(r.plain.lines[i].data + 61, plainWord.data(), 3);
                         }},
                         [&] { caption = toggleDefense(r.large.lines(), caption); });
    }
    timing.report(state);
}

// Remove of the last line and the append that Add Player makes, at a
// million lines and at 37: the same work whatever the roster's size. (Add
// Player itself refuses any roster of 37 lines or more before it appends.)
void removeAndAdd(benchmark::State& state) {
    Rosters& r = *rosters;
    SideBySide timing({"blank"});
    const auto cycle = [](LineList& lines) {
        const int last = lines.count() - 1;
        std::string line(lines.get(last));
        removeSlot(lines, last);
        lines.add(std::move(line));
    };
    for (auto _ : state) {
        timing.iteration(state, {[&] { cycle(r.blank.lines()); }}, [&] { cycle(r.large.lines()); });
        // The lists catch up, as they do between a user's clicks.
        QCoreApplication::processEvents();
    }
    timing.report(state);
}

} // namespace
} // namespace zub::bench

int main(int argc, char** argv) {
    using namespace zub::bench;
    return runWidgetBenchmarks(
        argc, argv,
        [](const BenchFiles& made) {
            files = &made;
            rosters = std::make_unique<Rosters>();
            const std::pair<const char*, void (*)(benchmark::State&)> cases[] = {
                {"Select/1M_lines", select},        {"SelectInList/1M_lines", selectInList},
                {"Apply/1M_lines", apply},          {"ClearLine/1M_lines", clear},
                {"ReorderSlots/1M_lines", reorder}, {"PlayerSwitch/1M_lines", playerSwitchBench},
                {"DefenseToggle/1M_lines", toggle},
            };
            // The lists catch up after each removal and append, which takes far
            // longer than the two: a fixed number of rounds.
            benchmark::RegisterBenchmark("RemoveLastAndAdd/1M_lines", removeAndAdd)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond)
                ->Iterations(3000);
            for (const auto& [name, function] : cases)
                benchmark::RegisterBenchmark(name, function)
                    ->UseManualTime()
                    ->Unit(benchmark::kMicrosecond);
        },
        [] { rosters.reset(); });
}
