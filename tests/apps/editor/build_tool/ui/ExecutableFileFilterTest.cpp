#include "build_tool/ui/ExecutableFileFilterProxyModel.h"

#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QSignalSpy>
#include <QStringListModel>

#include <gtest/gtest.h>

namespace
{

TEST(ExecutableFileFilter, OffersFoldersAndWhatTheTargetCanRun)
{
	TempFolder temp;
	struct Entry
	{
		const char *name;
		bool folder;
		bool executable;
		bool offeredForLinux;
		bool offeredForWindows;
	};
	const Entry entries[] = {
		{"game", false, true, true, true},
		{"start.sh", false, true, true, true},
		{"Game.EXE", false, true, true, true},
		{"tool.exe", false, false, false, true},
		{"notes.txt", false, false, false, false},
		{"library.so", false, false, false, false},
		{"bin", true, false, true, true},
		{"sub.exe", true, false, true, true},
	};
	for (const Entry &entry : entries)
	{
		if (entry.folder)
		{
			ASSERT_TRUE(QDir(temp.path()).mkdir(QLatin1String(entry.name)));
			continue;
		}
		const QString path = temp.write(QLatin1String(entry.name), "x");
		QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
		if (entry.executable)
			permissions |= QFile::ExeOwner;
		ASSERT_TRUE(QFile::setPermissions(path, permissions));
	}

	QFileSystemModel files;
	QSignalSpy loaded(&files, &QFileSystemModel::directoryLoaded);
	files.setFilter(QDir::AllEntries | QDir::NoDotAndDotDot);
	const QModelIndex root = files.setRootPath(temp.path());
	ASSERT_TRUE(loaded.wait(5000));
	ASSERT_EQ(files.rowCount(root), int(std::size(entries)));

	for (const build::System target : {build::System::Linux, build::System::Windows})
	{
		build::ExecutableFileFilterProxyModel proxy(target);
		proxy.setSourceModel(&files);
		for (const Entry &entry : entries)
		{
			const QModelIndex index = files.index(temp.file(QLatin1String(entry.name)));
			ASSERT_TRUE(index.isValid()) << entry.name;
			const bool offered = target == build::System::Linux ? entry.offeredForLinux : entry.offeredForWindows;
			EXPECT_EQ(proxy.mapFromSource(index).isValid(), offered)
				<< entry.name << (target == build::System::Linux ? " for Linux" : " for Windows");
		}
	}
}

TEST(ExecutableFileFilter, AModelOfSomethingElseOffersNothing)
{
	QStringListModel names({QStringLiteral("game"), QStringLiteral("tool.exe")});
	build::ExecutableFileFilterProxyModel proxy(build::System::Linux);
	proxy.setSourceModel(&names);
	EXPECT_EQ(proxy.rowCount(), 0);
}

} // namespace
