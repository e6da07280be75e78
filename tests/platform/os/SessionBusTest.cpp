#include <os/SessionBus.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

TEST(SessionBus, AFolderWithoutTheModuleGivesNoCallAndNamesThePath)
{
	QTemporaryDir empty;
	ASSERT_TRUE(empty.isValid());
	for (const QString &folder : {empty.path(), QString()})
	{
		QString reason;
		EXPECT_EQ(os::loadSessionBus(folder, &reason), nullptr) << qPrintable(folder);
		EXPECT_TRUE(reason.contains(QString::fromLatin1(os::sessionBusModuleFileName()))) << qPrintable(reason);
	}
}

TEST(SessionBus, TheBuiltModuleLoadsAndAnswersNoWithoutABus)
{
	const QString folder = QFileInfo(QStringLiteral(SESSION_BUS_MODULE_PATH)).absolutePath();
	QString reason;
	const os::ShowItemsFunction call = os::loadSessionBus(folder, &reason);
	ASSERT_NE(call, nullptr) << qPrintable(reason);

	// A bus address that leads nowhere: the call fails at once instead of reaching a real desktop.
	const QByteArray saved = qgetenv("DBUS_SESSION_BUS_ADDRESS");
	qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/orvanta-test-bus");
	const QStringList uris{QStringLiteral("file:///tmp/a.txt")};
	const QString startup;
	EXPECT_FALSE(call(&uris, &startup, 1000));
	EXPECT_FALSE(call(nullptr, &startup, 1000));
	if (saved.isNull())
		qunsetenv("DBUS_SESSION_BUS_ADDRESS");
	else
		qputenv("DBUS_SESSION_BUS_ADDRESS", saved);
}
