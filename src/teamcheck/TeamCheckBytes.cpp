// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamCheckBytes.h"

namespace zub {

// Walks the line once and gives at most two findings, the first control character and the first
// undefined byte, because the sink drops a second one of either kind. Each message is built only
// if its finding is kept.
void checkBytes(std::string_view line, FindingSink& sink) {
    for (std::size_t p = 0; p < line.size(); ++p) {
        const std::uint8_t cls = classOf(line[p]);
        if (cls & kControl)
            sink.add(FindingKind::ControlChar, p + 1, [&] {
                return line[p] == '\t' ? std::string("a tab")
                                       : "a control character, " + quoted(line.substr(p, 1));
            });
        else if (cls & kUndefined)
            sink.add(FindingKind::UndefinedByte, p + 1, [&] {
                return quoted(line.substr(p, 1)) + ", which Windows-1252 leaves undefined";
            });
    }
}

} // namespace zub
