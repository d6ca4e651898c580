// PlatformFixture: a fresh temporary folder per test and the engine log captured into lines.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"

class PlatformFixture : public testing::Test {
protected:
    void SetUp() override
    {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "-" + test->name();
        std::replace(name.begin(), name.end(), '/', '-');
        dir_ = std::filesystem::temp_directory_path()
             / ("gb-platform-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        previous_ = engine::setLogSink([this](const std::string& line) { log_.push_back(line); });
    }
    void TearDown() override
    {
        engine::setLogSink(previous_);
        std::filesystem::remove_all(dir_);
    }

    // Writes `content` to `relative` under the test folder (making folders) and returns its path.
    std::string write(const std::string& relative, const std::string& content) const
    {
        std::filesystem::path path = dir_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }
    std::string path(const std::string& relative) const { return (dir_ / relative).string(); }

    const std::vector<std::string>& log() const { return log_; }
    // True when exactly one line was logged and it contains every given piece.
    bool loggedOnce(std::initializer_list<std::string> pieces) const
    {
        return log_.size() == 1 && std::all_of(pieces.begin(), pieces.end(), [this](const std::string& piece) {
                   return log_[0].find(piece) != std::string::npos;
               });
    }

    std::filesystem::path dir_;

private:
    std::vector<std::string> log_;
    engine::LogSink previous_;
};
