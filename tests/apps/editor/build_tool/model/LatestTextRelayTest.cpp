#include "build_tool/model/LatestTextRelay.h"

#include <QCoreApplication>
#include <QObject>
#include <QStringList>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Posts the texts from a thread of their own and returns once it has posted them all.
void postFromWorker(const std::function<void(const QString &)> &post, const QStringList &texts)
{
	std::unique_ptr<QThread> worker(QThread::create([&] {
		for (const QString &text : texts)
			post(text);
	}));
	worker->start();
	worker->wait();
}

QStringList numbered(int count)
{
	QStringList texts;
	for (int i = 0; i < count; ++i)
		texts.append(QStringLiteral("Copying - (data/file%1)").arg(i));
	return texts;
}

// A worker that reports far faster than the GUI thread shows leaves one delivery queued, with its
// latest text, not one a report; a later report is shown again.
TEST(LatestTextRelay, ShowsOnlyTheLatestOfABurstOnTheGuiThread)
{
	QObject receiver;
	QStringList shown;
	bool onGuiThread = true;
	const auto post = build::make_latest_text_relay(&receiver, [&](const QString &text) {
		shown.append(text);
		onGuiThread = onGuiThread && QThread::currentThread() == qApp->thread();
	});

	postFromWorker(post, numbered(10000));
	EXPECT_TRUE(shown.isEmpty());
	QCoreApplication::sendPostedEvents();
	EXPECT_EQ(shown, QStringList{QStringLiteral("Copying - (data/file9999)")});

	postFromWorker(post, {QStringLiteral("Post-processing...")});
	QCoreApplication::sendPostedEvents();
	EXPECT_EQ(shown, (QStringList{QStringLiteral("Copying - (data/file9999)"), QStringLiteral("Post-processing...")}));
	EXPECT_TRUE(onGuiThread);
}

// The dialog a build reports to may go before the last delivery arrives.
TEST(LatestTextRelay, ShowsNothingOnceTheReceiverHasGone)
{
	auto receiver = std::make_unique<QObject>();
	int shown = 0;
	const auto post = build::make_latest_text_relay(receiver.get(), [&](const QString &) { ++shown; });
	postFromWorker(post, numbered(3));
	receiver.reset();
	QCoreApplication::sendPostedEvents();
	EXPECT_EQ(shown, 0);
}

} // namespace
