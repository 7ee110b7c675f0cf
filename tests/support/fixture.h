#pragma once
// A fresh main window per test, shown in the program's font, with the comma as
// decimal separator.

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

private:
};

}  // namespace test
