// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// A fresh folder of tables for each test, removed after it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace zub {

class TableFolder : public ::testing::Test {
protected:
    TableFolder()
        : dir(std::filesystem::temp_directory_path() /
              ("zub-tableload-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(dir);
    }
    ~TableFolder() override { std::filesystem::remove_all(dir); }

    std::string write(const std::string& name, const std::string& bytes) const {
        const std::string path = (dir / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::filesystem::path dir;
};

} // namespace zub
