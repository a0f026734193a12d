#include "ClearLine.h"

#include "Chars.h"
#include "PlayerFields.h"

namespace zub {

namespace {
constexpr int kBatterBlanks = 96;
constexpr int kPitcherBlanks = 79;
} // namespace

void clearLine(LineList& roster, int selected, PlayerType type, EntryFields& fields) {
    const std::string& line = roster.get(selected);
    const char second = charAt(line, 2);
    const char first = charAt(line, 1);
    const int blanks = isPitcher(type) ? kPitcherBlanks : kBatterBlanks;
    roster.put(selected, std::string{first, second} + std::string(blanks, ' '));
    clearPlayerFields(fields);
}

} // namespace zub
