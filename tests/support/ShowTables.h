// tests/support/ShowTables.h: the shared fixture. Every table back at its
// factory values, a fresh program folder, and the platform script cleared.
#pragma once
#include <gtest/gtest.h>

#include <string>

class ShowTables : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The fresh program folder of this test, with a trailing separator.
    const std::string& Folder() const { return folder_; }

private:
    std::string folder_;
};
