// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <string>

// Names each case of a parameterised test by its row's `name`:
// INSTANTIATE_TEST_SUITE_P(Cases, SomeTest, ::testing::Values(...), CaseName{}).
struct CaseName {
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return std::string(info.param.name);
    }
};
