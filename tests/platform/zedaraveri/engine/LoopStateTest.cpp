#include <zedaraveri/engine/LoopState.h>

#include "LogLines.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace
{

using engine::LoopState;

enum Op
{
	Claim,
	Disclaim,
	Stop,
	Release,
};

struct LoopCase
{
	const char *name;
	std::vector<Op> ops;
	int expectedState;
	int expectedReleasedSignals;
	int expectedSoftAsserts;
};

void apply(Op op)
{
	switch (op)
	{
	case Claim:
		LoopState::claimUpdateInBackground();
		break;
	case Disclaim:
		LoopState::disclaimUpdateInBackground();
		break;
	case Stop:
		LoopState::stopUpdate();
		break;
	case Release:
		LoopState::releaseUpdate();
		break;
	}
}

// The state is process-wide: undo whatever a case left held (state 0 means stops, 1 claims).
void restoreNormalState()
{
	while (LoopState::getState() == 0)
		LoopState::releaseUpdate();
	while (LoopState::getState() == 1)
		LoopState::disclaimUpdateInBackground();
}

TEST(LoopState, Transitions)
{
	const LoopCase cases[] = {
		{"nothing held", {}, 2, 0, 0},
		{"one claim", {Claim}, 1, 0, 0},
		{"claims are counted across owners", {Claim, Claim, Disclaim}, 1, 0, 0},
		{"last claim released", {Claim, Claim, Disclaim, Disclaim}, 2, 0, 0},
		{"stop", {Stop}, 0, 0, 0},
		{"stop wins over a claim", {Claim, Stop}, 0, 0, 0},
		{"claim while stopped", {Stop, Claim}, 0, 0, 0},
		{"stops nest", {Stop, Stop, Release}, 0, 0, 0},
		{"last stop released", {Stop, Stop, Release, Release}, 2, 1, 0},
		{"release uncovers a claim", {Claim, Stop, Release}, 1, 1, 0},
		{"stop cycles each announce their release", {Stop, Release, Stop, Release}, 2, 2, 0},
		{"disclaim without a claim", {Disclaim}, 2, 0, 1},
		{"no claim debt after a stray disclaim", {Disclaim, Claim}, 1, 0, 1},
		{"release without a stop", {Release}, 2, 0, 1},
		{"no stop debt after a stray release", {Release, Stop}, 0, 0, 1},
	};
	for (const LoopCase &c : cases)
	{
		ASSERT_EQ(LoopState::getState(), 2) << c.name;
		{
			LogLines errors(Orvanta::Log::LEVEL_ERROR);
			QSignalSpy released(LoopState::getSignals(), &engine::LoopStateSignals::updateReleased);
			for (Op op : c.ops)
				apply(op);
			EXPECT_EQ(LoopState::getState(), c.expectedState) << c.name;
			EXPECT_EQ(released.count(), c.expectedReleasedSignals) << c.name;
			EXPECT_EQ(errors.countStartingWith("SOFT ASSERT: "), c.expectedSoftAsserts) << c.name;
		}
		restoreNormalState();
	}
}

} // namespace
