#include "presenter/AssetReplacement.h"

#include <zedaraveri/EditorLogic.h>

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

using OrvantaEditor::WorldShutdownWait;

TEST(WorldShutdownWait, EndsOnTheShutdownOrWhenNoWorldIsLoadedAndIsBounded)
{
	EditorLogic logic(nullptr);
	const struct
	{
		const char *name;
		// What happens 50 ms into the wait.
		bool signal;
		bool unload;
		bool expected;
		int atMostMs;
	} rows[] = {
		{"the shutdown is signalled", true, false, true, 5000},
		{"the world goes without a signal", false, true, true, 5000},
		{"neither: the bound ends it", false, false, false, 5000},
	};
	for (const auto &row : rows)
	{
		bool loaded = true;
		WorldShutdownWait wait(&logic, [&loaded] { return loaded; });
		QTimer::singleShot(50, &logic, [&] {
			if (row.signal)
				emit logic.onWorldShutdown();
			if (row.unload)
				loaded = false;
		});
		QElapsedTimer timer;
		timer.start();
		EXPECT_EQ(wait.wait(row.expected ? 20000 : 300), row.expected) << row.name;
		EXPECT_LT(timer.elapsed(), row.atMostMs) << row.name;
		EXPECT_GE(timer.elapsed(), 40) << row.name;
	}
}

TEST(WorldShutdownWait, AShutdownBeforeTheWaitOrNoWorldEndsItAtOnce)
{
	EditorLogic logic(nullptr);
	{
		WorldShutdownWait wait(&logic, [] { return true; });
		emit logic.onWorldShutdown();
		EXPECT_TRUE(wait.wait(20000));
	}
	WorldShutdownWait nothingLoaded(nullptr, [] { return false; });
	QElapsedTimer timer;
	timer.start();
	EXPECT_TRUE(nothingLoaded.wait(20000));
	EXPECT_LT(timer.elapsed(), 1000);
}

} // namespace
