#include <zedaraveri/EditorLogic.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

TEST(EditorLogic, EngineCallsBecomeSignals)
{
	EditorLogic logic(nullptr);
	Orvanta::EditorLogic *engineSide = &logic;
	QSignalSpy updates(&logic, &EditorLogic::onUpdate);
	QSignalSpy shutdowns(&logic, &EditorLogic::onShutdown);

	EXPECT_EQ(engineSide->update(), 1);
	EXPECT_EQ(engineSide->update(), 1);
	EXPECT_EQ(engineSide->shutdown(), 1);

	EXPECT_EQ(updates.count(), 2);
	EXPECT_EQ(shutdowns.count(), 1);
}

} // namespace
