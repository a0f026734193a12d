// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "PlayerTypeSetup.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace zub {
namespace {

using Controls = std::map<std::string, std::string>;

// What the steps leave on the controls they touch, by control name, as the
// window carries them out; a control no step touches is not listed.
Controls carriedOut(PlayerType type) {
    Controls controls;
    for (const PlayerTypeStep& step : playerTypeSetup(type)) {
        const std::string field = "MaskEdit" + std::to_string(step.field);
        const std::string label = "Label" + std::to_string(step.label);
        switch (step.kind) {
        case PlayerTypeStep::Kind::EnableField:
            controls[field] = "enabled, empty";
            break;
        case PlayerTypeStep::Kind::DisableField:
            controls[field] = "disabled, empty";
            break;
        case PlayerTypeStep::Kind::SetCaption:
            controls[label] = std::string(step.caption);
            break;
        case PlayerTypeStep::Kind::ShowLabel:
            controls[label] = "shown, names " + field;
            break;
        case PlayerTypeStep::Kind::HideLabel:
            controls[label] = "hidden";
            break;
        }
    }
    return controls;
}

const Controls kBatter{
    {"MaskEdit16", "enabled, empty"},
    {"MaskEdit17", "enabled, empty"},
    {"MaskEdit18", "enabled, empty"},
    {"MaskEdit19", "enabled, empty"},
    {"MaskEdit24", "disabled, empty"},
    {"MaskEdit26", "disabled, empty"},
    {"Label2", "AB"},
    {"Label3", "H"},
    {"Label4", "2B"},
    {"Label5", "3B"},
    {"Label6", "HR"},
    {"Label7", "BB"},
    {"Label8", "SO"},
    {"Label9", "RBI"},
    {"Label10", "B"},
    {"Label11", "shown, names MaskEdit12"},
    {"Label12", "SB"},
    {"Label13", "CS"},
    {"Label18", "Gam"},
    {"Label27", "hidden"},
};

const Controls kPitcher{
    {"MaskEdit16", "disabled, empty"},
    {"MaskEdit17", "disabled, empty"},
    {"MaskEdit18", "disabled, empty"},
    {"MaskEdit19", "disabled, empty"},
    {"MaskEdit24", "enabled, empty"},
    {"MaskEdit26", "enabled, empty"},
    {"Label2", "INN"},
    {"Label3", "H"},
    {"Label4", "2B"},
    {"Label5", "3B"},
    {"Label6", "HR"},
    {"Label7", "BB"},
    {"Label8", "SO"},
    {"Label9", "ERA"},
    {"Label10", "T"},
    {"Label11", "hidden"},
    {"Label12", "L"},
    {"Label13", "S"},
    {"Label18", "Gam"},
    {"Label27", "shown, names MaskEdit12"},
};

// Position, name, the header and the Gam-P captions are the same for every
// type and no step touches them; each control is set once.
TEST(PlayerTypeSetup, LeavesTheControlsOfEachType) {
    const struct {
        const char* name;
        PlayerType type;
        const Controls& expected;
    } cases[] = {
        {"BatterStarting", PlayerType::BatterStarting, kBatter},
        {"BatterBench", PlayerType::BatterBench, kBatter},
        {"Pitcher", PlayerType::Pitcher, kPitcher},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(carriedOut(c.type), c.expected);
        EXPECT_EQ(playerTypeSetup(c.type).size(), c.expected.size());
    }
}

} // namespace
} // namespace zub
