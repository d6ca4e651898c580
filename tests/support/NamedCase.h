// NamedCase: names each case of a table-driven test after its `name` member.
#pragma once

#include <gtest/gtest.h>

#include <string>

// Use as the last argument of INSTANTIATE_TEST_SUITE_P for cases with a `std::string name`.
struct NamedCase
{
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return info.param.name;
    }
};
