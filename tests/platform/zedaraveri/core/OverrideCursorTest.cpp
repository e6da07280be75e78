#include <zedaraveri/core/OverrideCursor.h>

#include <QCursor>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace
{

Qt::CursorShape currentOverride()
{
	const QCursor *cursor = QGuiApplication::overrideCursor();
	return cursor ? cursor->shape() : Qt::BitmapCursor; // no override: a shape never set here
}

TEST(OverrideCursor, ShowsTheCursorForItsScopeAndRestoresTheOneBefore)
{
	ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
	{
		core::OverrideCursor wait(Qt::WaitCursor);
		EXPECT_EQ(currentOverride(), Qt::WaitCursor);
		{
			core::OverrideCursor busy(Qt::BusyCursor);
			EXPECT_EQ(currentOverride(), Qt::BusyCursor);
		}
		EXPECT_EQ(currentOverride(), Qt::WaitCursor);
	}
	EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
