// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "PlayerTypeSetup.h"
#include "EntryLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zub {
namespace {

std::vector<std::string> describe(PlayerType type) {
    std::vector<std::string> out;
    for (const PlayerTypeStep& step : playerTypeSetup(type)) {
        const std::string label = "Label" + std::to_string(step.label);
        switch (step.kind) {
        case PlayerTypeStep::Kind::EnableField:
            out.push_back("MaskEdit" + std::to_string(step.field) + " enable");
            break;
        case PlayerTypeStep::Kind::DisableField:
            out.push_back("MaskEdit" + std::to_string(step.field) + " disable");
            break;
        case PlayerTypeStep::Kind::SetCaption:
            out.push_back(label + " " + std::string(step.caption));
            break;
        case PlayerTypeStep::Kind::ShowLabel:
            out.push_back(label + " shown");
            break;
        case PlayerTypeStep::Kind::HideLabel:
            out.push_back(label + " hidden");
            break;
        }
    }
    return out;
}

const std::vector<std::string> kBatterRows{
    "MaskEdit24 disable", "MaskEdit26 disable", "MaskEdit16 enable", "MaskEdit17 enable",
    "MaskEdit18 enable",  "MaskEdit19 enable",  "Label2 AB",         "Label3 H",
    "Label4 2B",          "Label5 3B",          "Label6 HR",         "Label7 BB",
    "Label8 SO",          "Label9 RBI",         "Label10 B",         "Label11 shown",
    "Label12 SB",         "Label13 CS",         "Label18 Gam",       "Label27 hidden"};

const std::vector<std::string> kPitcherRows{
    "MaskEdit24 enable",  "MaskEdit26 enable",  "MaskEdit16 disable", "MaskEdit17 disable",
    "MaskEdit18 disable", "MaskEdit19 disable", "Label2 INN",         "Label3 H",
    "Label4 2B",          "Label5 3B",          "Label6 HR",          "Label7 BB",
    "Label8 SO",          "Label9 ERA",         "Label10 T",          "Label11 hidden",
    "Label12 L",          "Label13 S",          "Label18 Gam",        "Label27 shown"};

TEST(PlayerTypeSetup, FollowsTheStepsOfEachType) {
    EXPECT_EQ(describe(PlayerType::BatterStarting), kBatterRows);
    EXPECT_EQ(describe(PlayerType::BatterBench), kBatterRows);
    EXPECT_EQ(describe(PlayerType::Pitcher), kPitcherRows);
}

// The enabled fields are those that have columns in the type's layout, and the
// captions are the ones the layout table puts above the fields.
TEST(PlayerTypeSetup, AgreesWithTheLayoutTable) {
    for (PlayerType type : {PlayerType::BatterStarting, PlayerType::Pitcher}) {
        const bool pitcher = isPitcher(type);
        SCOPED_TRACE(pitcher ? "Pitcher" : "Batter");
        int fieldSteps = 0;
        for (const PlayerTypeStep& step : playerTypeSetup(type)) {
            SCOPED_TRACE(step.kind == PlayerTypeStep::Kind::SetCaption ? step.label : step.field);
            if (step.kind == PlayerTypeStep::Kind::EnableField ||
                step.kind == PlayerTypeStep::Kind::DisableField) {
                const FieldLayout& row = fieldLayout(step.field);
                EXPECT_EQ(step.kind == PlayerTypeStep::Kind::EnableField,
                          (pitcher ? row.pitcher : row.batter).exists());
                EXPECT_NE(row.pitcher.exists(), row.batter.exists());
                ++fieldSteps;
            } else if (step.kind == PlayerTypeStep::Kind::SetCaption) {
                int found = 0;
                for (const FieldLayout& row : kEntryLayout) {
                    if ((pitcher ? row.pitcherLabel : row.batterLabel) != step.label)
                        continue;
                    EXPECT_EQ(pitcher ? row.pitcherCaption : row.batterCaption, step.caption);
                    ++found;
                }
                EXPECT_EQ(found, 1);
            }
        }
        // Every field of only one layout is switched: 24, 26 and the four Gam-P.
        EXPECT_EQ(fieldSteps, 6);
    }
}

} // namespace
} // namespace zub
