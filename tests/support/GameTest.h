#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/Player.h"

namespace quillaby {

/// A player, or one that knows more, whose test fails on any logged error that it has not taken with `TakeErrors`.
template <class Base = Player>
class Tested : public Base {
public:
    ~Tested() override { EXPECT_THAT(this->TakeErrors(), testing::IsEmpty()) << "The game logged errors"; }
};

/// The fixture of most tests.
class GameTest : public testing::Test {
protected:
    Tested<> game;
};

}  // namespace quillaby
