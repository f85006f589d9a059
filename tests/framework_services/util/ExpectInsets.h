/*
 * Compares two sets of insets field by field with a tolerance of a few units in the last place; a
 * field that differs does not stop the rest from being compared, and the label tells which case it
 * was.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "framework/interfaces/IUtilManager.h"

namespace campz::test {

// Every field of the insets as expected, each as a float.
inline void ExpectInsets(const OrvaneLib::IUtilManager::SafeAreaRawInsets& actual,
                         const OrvaneLib::IUtilManager::SafeAreaRawInsets& expected, const std::string& label) {
    EXPECT_FLOAT_EQ(actual.Top, expected.Top) << label;
    EXPECT_FLOAT_EQ(actual.Left, expected.Left) << label;
    EXPECT_FLOAT_EQ(actual.Right, expected.Right) << label;
    EXPECT_FLOAT_EQ(actual.Bottom, expected.Bottom) << label;
    EXPECT_FLOAT_EQ(actual.WindowWidth, expected.WindowWidth) << label;
    EXPECT_FLOAT_EQ(actual.WindowHeight, expected.WindowHeight) << label;
}

}  // namespace campz::test
