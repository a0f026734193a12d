#include "EntryLayout.h"

#include <stdexcept>
#include <string>

namespace zub {

const EntryFieldSpec& entryFieldSpec(int number) {
    for (const EntryFieldSpec& spec : kEntryLayout)
        if (spec.number == number)
            return spec;
    throw std::out_of_range("no entry field " + std::to_string(number));
}

} // namespace zub
