// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The team check on arbitrary bytes: it never fails, every finding points
// into the text, no line has two findings of a kind, the raw text is cut as
// the editor's reader cuts it (the findings other than framing are those of
// the lines the reader gives), and a player line the one scan lets pass has
// nothing the whole check would find.
//
// A line past the editor's limit (the input asks for long runs, see
// RepeatedText.h) is the one error of that length and is checked only for
// its place and its framing, with a few findings of a bounded size however
// long it runs.

#include "Errors.h"
#include "FuzzCheck.h"
#include "ModelLines.h"
#include "RepeatedText.h"
#include "TeamCheck.h"
#include "TeamCheckFindings.h"
#include "TeamCheckLayout.h"
#include "TeamCheckValues.h"
#include "TeamTextSplitter.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

bool framing(zub::FindingKind kind) {
    return kind == zub::FindingKind::LineEnd || kind == zub::FindingKind::NoFinalLineEnd ||
           kind == zub::FindingKind::NulByte || kind == zub::FindingKind::EditorLimit;
}

bool sameFindings(const std::vector<zub::Finding>& a, const std::vector<zub::Finding>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].line != b[i].line || a[i].column != b[i].column ||
            zub::kindOf(a[i]) != zub::kindOf(b[i]) || a[i].message != b[i].message)
            return false;
    return true;
}

// What the check may tell of a line past the editor's limit besides its
// length: its place among the lines, and its line end or the text's end.
bool ofPlaceOrFraming(zub::FindingKind kind) {
    using K = zub::FindingKind;
    return framing(kind) || kind == K::LineOrder || kind == K::SectionSize || kind == K::SlotNumber;
}

// A message quotes at most the bytes the check keeps of a line, each shown
// in at most five characters ("0x1B "), and some words around them.
constexpr std::size_t kMostMessage = 5 * (zub::kMaxLineLength + 1) + 200;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string repeated = repeatedText(data, size);
    const std::string_view text(repeated);
    const std::vector<zub::Finding> findings = zub::checkTeamText(text);
    const std::vector<std::string_view> model = modelLines(text);

    std::set<std::pair<std::size_t, zub::FindingKind>> seen;
    for (const zub::Finding& f : findings) {
        FUZZ_CHECK(f.line >= 1 && f.line <= model.size() + 1);
        const std::size_t most = f.line <= model.size() ? model[f.line - 1].size() + 1 : 1;
        FUZZ_CHECK(f.column >= 1 && f.column <= most);
        FUZZ_CHECK(!f.message.empty());
        FUZZ_CHECK(seen.insert({f.line, zub::kindOf(f)}).second);
        FUZZ_CHECK(!zub::formatFinding("f", f).empty());
        FUZZ_CHECK(f.message.size() <= kMostMessage);
        if (f.line > model.size() || model[f.line - 1].size() <= zub::kMaxLineLength) {
            FUZZ_CHECK(zub::kindOf(f) != zub::FindingKind::EditorLimit);
            continue;
        }
        FUZZ_CHECK(zub::kindOf(f) == zub::FindingKind::EditorLimit ||
                   ofPlaceOrFraming(zub::kindOf(f)));
        if (zub::kindOf(f) == zub::FindingKind::EditorLimit)
            FUZZ_CHECK(f.column == zub::kMaxLineLength + 1);
    }
    FUZZ_CHECK(findings.empty() == false || !model.empty());
    std::size_t longLines = 0;
    for (const std::string_view line : model)
        longLines += line.size() > zub::kMaxLineLength;
    std::size_t limitFindings = 0;
    for (const zub::Finding& f : findings)
        limitFindings += zub::kindOf(f) == zub::FindingKind::EditorLimit;
    FUZZ_CHECK(limitFindings == longLines);

    zub::LineStore lines;
    try {
        lines = zub::splitTeamText(text, "fuzz.dat");
    } catch (const zub::ELineTooLong&) {
        FUZZ_CHECK(longLines > 0);
        return 0;
    }
    FUZZ_CHECK(longLines == 0);
    FUZZ_CHECK(lines.size() == model.size());
    std::vector<zub::Finding> ofText;
    for (const zub::Finding& f : findings)
        if (!framing(zub::kindOf(f)))
            ofText.push_back(f);
    FUZZ_CHECK(sameFindings(ofText, zub::checkTeamLines(lines)));

    const zub::TeamLayout& layout = zub::teamLayout();
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (const bool pitcher : {false, true}) {
            const zub::PlayerLayout& player = layout.player(pitcher);
            if (!zub::plainlyFine(lines[i], player))
                continue;
            std::vector<zub::Finding> whole;
            zub::FindingSink sink(whole);
            sink.startLine(i + 1);
            zub::examinePlayerLine(lines[i], player, sink);
            FUZZ_CHECK(whole.empty());
        }
    return 0;
}
