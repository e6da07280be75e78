#include <build_tool_core/executor/PostProcessingHandler.h>

#include "QtMessages.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <stdexcept>

using build::PostProcessingHandler;

namespace
{

TEST(PostProcessingHandler, RunsLastPushedFirstAndOnlyOnce)
{
	QStringList order;
	PostProcessingHandler handler;
	for (const char *name : {"resume editor", "remove script", "remove config"})
		handler.push([&order, name] { order.append(QString::fromLatin1(name)); });
	handler.run_all();
	EXPECT_EQ(order, (QStringList{"remove config", "remove script", "resume editor"}));
	EXPECT_EQ(handler.size(), 0);
	handler.run_all();
	EXPECT_EQ(order.size(), 3);
}

TEST(PostProcessingHandler, AnEmptyOrThrowingOperationDoesNotStopTheOthers)
{
	QtMessages messages;
	QStringList order;
	PostProcessingHandler handler;
	handler.push([&order] { order.append(QStringLiteral("resume editor")); });
	handler.push(std::function<void()>());
	handler.push([] { throw std::runtime_error("disk gone"); });
	handler.push([] { throw 42; });
	handler.push([&order] { order.append(QStringLiteral("remove file")); });
	handler.run_all();
	EXPECT_EQ(order, (QStringList{"remove file", "resume editor"}));
	EXPECT_EQ(messages.of(QtCriticalMsg),
		(QStringList{"[Build Tool] A post-build operation failed.", "[Build Tool] A post-build operation failed (disk gone)."}));
}

TEST(PostProcessingHandler, DestructionDoesNotRunTheOperations)
{
	int runs = 0;
	{
		PostProcessingHandler handler;
		handler.push([&runs] { ++runs; });
	}
	EXPECT_EQ(runs, 0);
}

} // namespace
