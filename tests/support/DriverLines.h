#pragma once
// Driver lines from a test, one command a line, as a script would give them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/driver/Driver.h"

namespace testsupport {

// Runs each line; fails the test, naming the line and the reason, at the first
// one that fails, and runs no more.
inline void RunDriverLines(app::Driver& driver, const std::string& lines) {
    std::istringstream in(lines);
    std::string line;
    while (std::getline(in, line)) {
        std::string error;
        ASSERT_TRUE(driver.runLine(line, error)) << line << ": " << error;
    }
}

}  // namespace testsupport
