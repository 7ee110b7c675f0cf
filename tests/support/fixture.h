#pragma once
// A fresh main window per test, shown, with the comma as decimal separator.

#include <gtest/gtest.h>
#include <memory>

#include "support/driver.h"

class TForm5;

namespace test {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TForm5* form = nullptr;
    std::unique_ptr<Driver> ui;
};

// One case of a page: a size, a mode, a quantity and what the result field shows.
struct CalcCase {
    const char* item;
    int mode;
    const char* quantity;
    const char* expected;
};

}  // namespace test
