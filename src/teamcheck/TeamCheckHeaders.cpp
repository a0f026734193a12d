// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamCheckHeaders.h"

#include "TeamCheckBytes.h"

#include <algorithm>
#include <string>

namespace zub {

void checkTeamHeaderLine(std::string_view line, const TeamLayout& layout, FindingSink& sink) {
    for (const HeaderPlace& place : layout.teamHeader) {
        const std::string name = "the team header's " + std::string(place.caption);
        const Columns columns{place.first, place.last};
        if (!reaches(line, columns)) {
            sink.add(FindingKind::TeamHeaderShort, line.size() + 1,
                     [&] { return "line 1 ends before " + name + " " + columnsText(columns); });
            // The fields after this one are skipped, but the length and defense word checks below
            // still run.
            break;
        }
        const std::string_view value = valueOf(line, columns);
        // A blank field is no finding: the blank roster has them blank, and
        // seasons before divisions have no division.
        if (isBlank(value))
            continue;
        // maskForms() appends, so each field needs strings that start empty.
        std::string forms, literals, required;
        maskForms(place.mask, forms, literals, required);
        // In a mask of digits alone a space is a fault once the field is not blank: against four
        // digit places "19 8" fails at its third character. In a mixed mask the same space passes.
        const bool allDigits = std::all_of(forms.begin(), forms.end(), [](char f) {
            return static_cast<CharForm>(f) == CharForm::Digit;
        });
        for (std::size_t k = 0; k < value.size() && k < forms.size(); ++k) {
            const CharForm form = static_cast<CharForm>(forms[k]);
            const bool fits =
                form == CharForm::Digit
                    ? (allDigits ? isDigit(value[k]) : value[k] == ' ' || isDigit(value[k]))
                : form == CharForm::Alnum ? value[k] == ' ' || (classOf(value[k]) & kAlnum)
                                          : true;
            if (!fits) {
                sink.add(FindingKind::TeamHeaderValue, place.first + k, [&] {
                    return name + " " + quoted(value) +
                           (allDigits ? " is not " + std::to_string(forms.size()) + " digits"
                                      : " holds other than letters and digits");
                });
                // A bad value in a later field of this line would be dropped by the sink anyway,
                // as the kind is now taken.
                break;
            }
        }
    }
    if (line.size() > layout.sections.front().header.size())
        sink.add(FindingKind::LongLine, layout.sections.front().header.size() + 1, [&] {
            return "line of " + std::to_string(line.size()) + " characters; the header has " +
                   std::to_string(layout.sections.front().header.size());
        });
    const Columns defense{layout.defenseFirst, layout.defenseLast};
    if (!reaches(line, defense)) {
        sink.add(FindingKind::DefenseWord, line.size() + 1,
                 [&] { return "line 1 ends before the defense word " + columnsText(defense); });
        return;
    }
    const std::string_view word = valueOf(line, defense);
    // The match is exact, so a word in another case or shifted by a space is reported.
    if (word != layout.defenseWords[0] && word != layout.defenseWords[1])
        sink.add(FindingKind::DefenseWord, static_cast<std::size_t>(defense.first), [&] {
            return "the defense word " + quoted(word) + " is neither " + layout.defenseWords[0] +
                   " nor " + layout.defenseWords[1];
        });
}

void checkSectionHeader(std::string_view line, const Section& section, std::string_view firstLine,
                        const TeamLayout& layout, FindingSink& sink) {
    if (line.size() > section.header.size())
        sink.add(FindingKind::LongLine, section.header.size() + 1, [&] {
            return "line of " + std::to_string(line.size()) + " characters; the " + section.word +
                   " header has " + std::to_string(section.header.size());
        });
    if (!section.defenseWord)
        return;
    const Columns defense{layout.defenseFirst, layout.defenseLast};
    if (!reaches(line, defense)) {
        sink.add(FindingKind::DefenseWord, line.size() + 1, [&] {
            return "the " + section.word + " header ends before the defense word " +
                   columnsText(defense);
        });
        return;
    }
    const std::string_view word = valueOf(line, defense);
    if (reaches(firstLine, defense) && word != valueOf(firstLine, defense))
        sink.add(FindingKind::DefenseWord, static_cast<std::size_t>(defense.first), [&] {
            return "the defense word " + quoted(word) + " differs from line 1's " +
                   quoted(valueOf(firstLine, defense));
        });
}

} // namespace zub
