#include <zedaraveri/EventFilterHelper.h>

#include <QCoreApplication>
#include <QPointer>
#include <QResizeEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace
{

TEST(EventFilterHelper, CallsBackForItsEventTypesAndDiesWithTheWatchedObject)
{
	auto *watched = new QWidget;
	QObject source;
	QPointer<EventFilterHelper> helper =
		new EventFilterHelper(&source, watched, EventFilterHelper::DESTROY_WITH_WATCHED);
	EXPECT_EQ(helper->parent(), watched);
	QStringList calls;
	helper->addCallback(QEvent::Resize, [&calls](QObject *, QEvent *) { calls << "resize"; });
	helper->addCallback(QEvent::Resize, [&calls](QObject *, QEvent *) { calls << "resize again"; });
	helper->addCallback(QEvent::Show, {});

	watched->resize(120, 80);
	QResizeEvent resize(QSize(10, 10), QSize(5, 5));
	QCoreApplication::sendEvent(watched, &resize);
	QEvent other(QEvent::FontChange);
	QCoreApplication::sendEvent(watched, &other);
	EXPECT_EQ(calls, (QStringList{"resize", "resize again"}));

	delete watched;
	EXPECT_TRUE(helper.isNull());
}

} // namespace
