/*
 * Measures how long the pacer sleeps after still, slow and lively frames, with a pipe standing in
 * for the input that can wake it. The lengths are compared in sixtieths of a second.
 */
#include <csignal>

#include <gtest/gtest.h>
#include <unistd.h>

#include "hosts/desktop/program/Pacer.h"

namespace quillaby {
namespace {

constexpr double FRAME = 1.0 / 60;

class PacerTest : public testing::Test {
protected:
    PacerTest() {
        if (pipe(input_) != 0) throw std::runtime_error("no pipe");
    }
    ~PacerTest() override {
        close(input_[0]);
        close(input_[1]);
    }

    std::optional<double> Sleep(bool still) { return Sleep(still ? Pacer::Change::NONE : Pacer::Change::LIVELY); }
    std::optional<double> Sleep(Pacer::Change change) { return pacer_.Sleep(change, input_[0]); }
    void Touch() const { EXPECT_EQ(write(input_[1], "x", 1), 1); }

    int input_[2]{};
    Pacer pacer_;
};

TEST_F(PacerTest, RestsOnceThePictureStandsStillAndWakesForInput) {
    // The picture rests only at the still frame numbered SETTLING, so one frame fewer is slept
    // through here and the next must be the long one.
    for (int frame = 0; frame < Pacer::SETTLING - 1; ++frame) ASSERT_TRUE(Sleep(true));
    EXPECT_GE(*Sleep(true), Pacer::RESTING * FRAME - 1e-9);

    Touch();
    EXPECT_LT(*Sleep(true), Pacer::RESTING * FRAME - 1e-9);
}

TEST_F(PacerTest, AChangeEndsTheRest) {
    for (int frame = 0; frame < Pacer::SETTLING; ++frame) ASSERT_TRUE(Sleep(true));
    // Input that waits is not looked at between frames.
    Touch();
    EXPECT_LT(*Sleep(false), Pacer::RESTING * FRAME - 1e-9);
}

TEST_F(PacerTest, ASlowChangeTakesTwoFramesAtOnceUntilInputComes) {
    EXPECT_GE(*Sleep(Pacer::Change::SLOW), Pacer::CREEPING * FRAME - 1e-9);
    EXPECT_GE(*Sleep(Pacer::Change::SLOW), Pacer::CREEPING * FRAME - 1e-9);
    Touch();
    EXPECT_LT(*Sleep(Pacer::Change::SLOW), Pacer::CREEPING * FRAME - 1e-9);
}

TEST_F(PacerTest, ASignalThatAsksTheGameToEndWakesIt) {
    for (const int ending : {SIGTERM, SIGINT, SIGHUP}) {
        // raise returns only after the handler has run, so the signal is already noted when Sleep
        // is called. Without a handler it would end the test program.
        raise(ending);
        EXPECT_FALSE(Sleep(false)) << ending;
    }
}

}  // namespace
}  // namespace quillaby
