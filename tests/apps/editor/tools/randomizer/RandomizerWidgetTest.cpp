#include "tools/randomizer/RandomizerWidget.h"

#include <Orvanta/Trace.h>

#include <QMainWindow>

#include <gtest/gtest.h>

namespace
{

TEST(RandomizerWidget, RecordsItsLife)
{
	QMainWindow mainWindow;
	Orvanta::Trace::setEnabled(true);
	Orvanta::Trace::take();
	auto *widget = new RandomizerWidget(&mainWindow);
	EXPECT_FALSE(widget->isVisible());
	EXPECT_EQ(widget->windowTitle(), QStringLiteral("Randomizer"));
	delete widget;
	const Orvanta::Vector<Orvanta::String> events = Orvanta::Trace::take();
	ASSERT_EQ(events.size(), 2);
	EXPECT_EQ(events[0].str(), "created RandomizerWidget");
	EXPECT_EQ(events[1].str(), "destroyed RandomizerWidget");
	Orvanta::Trace::setEnabled(false);
}

} // namespace
