#include "InstalledLauncher.h"

#include "TempFolder.h"

#include <build_tool_core/launcher/BinaryLauncherFilesSource.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

using build::BinaryLauncherFilesSource;
using build::System;

namespace
{

QSet<QString> to_set(const QStringList &list)
{
	return QSet<QString>(list.begin(), list.end());
}

std::string text(const QSet<QString> &set)
{
	QStringList list = set.values();
	list.sort();
	return list.join(", ").toStdString();
}

// The launcher's list of Linux files against what the installed launcher really loads: every Qt
// library the launcher and its platform plug-ins need, directly or through one another, lies
// beside it and is listed, and nothing else is (no library of another age, no system library).
TEST(LauncherRuntimeFiles, TheLinuxListIsWhatTheInstalledLauncherLoads)
{
	TempFolder prefix;
	QString error;
	ASSERT_TRUE(install_launcher(prefix.path(), &error)) << error.toStdString();
	const QString bin = prefix.file("bin") + "/";
	const QStringList libraries = BinaryLauncherFilesSource::qt_libraries(System::Linux);
	const QStringList folders = BinaryLauncherFilesSource::qt_plugin_folders(System::Linux);

	const ElfDynamic launcher = read_elf_dynamic(bin + "ApplicationLauncher_x64");
	ASSERT_TRUE(launcher.ok);
	// Found beside the launcher also for what Qt loads later: an RPATH, which a RUNPATH would disable.
	EXPECT_EQ(launcher.rpath, "$ORIGIN");
	EXPECT_EQ(launcher.runpath, "");

	QStringList pending = launcher.needed;
	QStringList plugins;
	for (const QString &folder : folders)
	{
		QDirIterator it(bin + folder, QDir::Files, QDirIterator::Subdirectories);
		while (it.hasNext())
			plugins.append(it.next());
	}
	EXPECT_FALSE(plugins.isEmpty()) << "no platform plug-in beside the launcher";
	for (const QString &plugin : plugins)
	{
		const ElfDynamic dynamic = read_elf_dynamic(plugin);
		ASSERT_TRUE(dynamic.ok) << plugin.toStdString();
		pending += dynamic.needed;
	}
	QSet<QString> loaded_qt;
	while (!pending.isEmpty())
	{
		const QString name = pending.takeFirst();
		if (!name.startsWith("libQt5") || loaded_qt.contains(name))
			continue;
		loaded_qt.insert(name);
		const ElfDynamic dynamic = read_elf_dynamic(bin + name);
		EXPECT_TRUE(dynamic.ok) << name.toStdString() << " is not beside the launcher";
		pending += dynamic.needed;
	}
	EXPECT_EQ(to_set(libraries), loaded_qt) << "listed: " << text(to_set(libraries)) << "; loaded: " << text(loaded_qt);

	// The install lays exactly the launcher and the listed files into the binaries folder.
	const QStringList installed = QDir(bin).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
	EXPECT_EQ(to_set(installed), to_set(QStringList{"ApplicationLauncher_x64"} + libraries + folders));
	for (const QString &file : libraries)
		EXPECT_FALSE(QFileInfo(bin + file).isSymLink()) << file.toStdString() << " is a link, not the library";
}

} // namespace
