#include <zedaraveri/ConsoleWidget.h>
#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/SystemProxyQt.h>
#include <zedaraveri/core/Timer.h>

#include <Orvanta/Trace.h>

#include "TraceRecording.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

struct TraceCase
{
	std::function<std::shared_ptr<void>()> create;
	const char *created;
	const char *destroyed;
};

// The editor's shutdown order is checked from this record, so each object writes both ends of its life.
TEST(LifecycleTrace, ObjectsRecordTheirCreationAndDestruction)
{
	const TraceCase cases[] = {
		{[] { return std::make_shared<core::Timer>(); }, "created core::Timer", "destroyed core::Timer"},
		{[] { return std::make_shared<SystemProxyQt>(nullptr); }, "created SystemProxyQt", "destroyed SystemProxyQt"},
		{[] { return std::make_shared<EditorLogic>(nullptr); }, "created EditorLogic", "destroyed EditorLogic"},
		{[] { return std::make_shared<ConsoleWidget>(nullptr); }, "created ConsoleWidget", "destroyed ConsoleWidget"},
	};
	Orvanta::Trace::setEnabled(true);
	takeTrace();
	for (const TraceCase &c : cases)
	{
		std::shared_ptr<void> object = c.create();
		EXPECT_EQ(takeTrace(), std::vector<std::string>{c.created});
		object.reset();
		EXPECT_EQ(takeTrace(), std::vector<std::string>{c.destroyed});
	}
	Orvanta::Trace::setEnabled(false);
}

} // namespace
