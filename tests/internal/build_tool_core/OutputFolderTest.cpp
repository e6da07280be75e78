#include "QtPrinters.h"
#include "ScopedEnvironment.h"
#include "TempFolder.h"

#include <build_tool_core/EngineInfo.h>
#include <build_tool_core/OutputFolder.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace
{

using namespace build;

// A home folder of its own whose desktop names the documents folder in German and has switched the
// desktop folder off (pointing it at home itself, as xdg-user-dirs does).
TEST(OutputFolder, SystemFoldersPrivateFoldersOfHomeAndLinksAreRefused)
{
	TempFolder folder;
	const QString home = QDir(folder.file("home/user")).absolutePath();
	folder.write("home/user/.config/user-dirs.dirs",
		"XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\nXDG_DESKTOP_DIR=\"$HOME/\"\n");
	folder.write("elsewhere/keep.txt", "the user's");
	QDir().mkpath(folder.file("builds"));
	ASSERT_TRUE(QFile::link(folder.file("elsewhere"), folder.file("builds/link")));
	ASSERT_TRUE(QFile::link("/etc", folder.file("etc_link")));
	// Pictures kept on another disk, reached through a link in home.
	QDir().mkpath(folder.file("disk/pictures"));
	ASSERT_TRUE(QFile::link(folder.file("disk/pictures"), folder.file("home/user/Pictures")));
	ScopedEnvironment home_guard("HOME", home.toUtf8());
	ScopedEnvironment config_guard("XDG_CONFIG_HOME", std::nullopt);
	ASSERT_EQ(canonical_path(QDir::homePath()), canonical_path(home));
	const QString real_home = canonical_path(home);

	const QString system = "The output folder (%1) is or lies inside a folder of the system (%2), and a build empties "
						   "its output folder first.\nPlease choose another location.";
	const QString personal = "The output folder (%1) is or lies inside a private folder of home (%2), and a build "
							 "empties its output folder first.\nPlease choose another location.";
	const QString link = "The output folder (%1) is a symbolic link, and a build empties its output folder first: it "
						 "would empty the folder the link points to.\nPlease choose another location.";
	const struct
	{
		QString output;
		QString expected;
	} cases[] = {
		{"/etc/", system.arg("/etc/", "/etc")},
		{"/etc/ssh/Demo/", system.arg("/etc/ssh/Demo/", "/etc")},
		{"/usr/", system.arg("/usr/", "/usr")},
		{"/usr/lib/", system.arg("/usr/lib/", "/usr")},
		{"/var/", system.arg("/var/", canonical_path("/var"))},
		{"/boot/", system.arg("/boot/", "/boot")},
		{"/proc/sys/", system.arg("/proc/sys/", "/proc")},
		// The top level itself: the folders that hold everyone's homes, mounts and programs (/tmp
		// too, which holds this test's home and so is refused as a folder holding home).
		{"/home/", system.arg("/home/", "/home")},
		{"/mnt/", system.arg("/mnt/", "/mnt")},
		{"/opt/", system.arg("/opt/", "/opt")},
		// Reached through a link, the folder is what the link leads to.
		{folder.file("etc_link/ssh/"), system.arg(folder.file("etc_link/ssh/"), "/etc")},
		{home + "/.ssh/", personal.arg(home + "/.ssh/", real_home + "/.ssh")},
		{home + "/.config/Demo/", personal.arg(home + "/.config/Demo/", real_home + "/.config")},
		{home + "/Dokumente/", personal.arg(home + "/Dokumente/", real_home + "/Dokumente")},
		{home + "/Documents/games/Demo/", personal.arg(home + "/Documents/games/Demo/", real_home + "/Documents")},
		{home + "/Desktop/", personal.arg(home + "/Desktop/", real_home + "/Desktop")},
		{home + "/Downloads/", personal.arg(home + "/Downloads/", real_home + "/Downloads")},
		{home + "/Pictures/Demo/", personal.arg(home + "/Pictures/Demo/", canonical_path(folder.file("disk/pictures")))},
		{folder.file("disk/pictures/Demo/"),
			personal.arg(folder.file("disk/pictures/Demo/"), canonical_path(folder.file("disk/pictures")))},
		{home + "/Music/", personal.arg(home + "/Music/", real_home + "/Music")},
		{home + "/Videos/", personal.arg(home + "/Videos/", real_home + "/Videos")},
		{folder.file("builds/link/"), link.arg(folder.file("builds/link/"))},
		{folder.file("builds/link"), link.arg(folder.file("builds/link"))},
		// Free: an ordinary folder of home (the switched-off desktop does not lock home), a folder
		// whose name only starts like a hidden one's parent, and the temporary folder's sub-folders.
		{home + "/builds/Demo/", ""},
		{home + "/Documentsx/", ""},
		{folder.file("builds/Demo/"), ""},
		{folder.file("builds/link/Demo/"), ""},
	};
	const EngineInfo engine;
	for (const auto &c : cases)
		EXPECT_EQ(output_folder_refusal(c.output, engine, nullptr), c.expected) << c.output.toStdString();
	EXPECT_EQ(folder.read("elsewhere/keep.txt"), "the user's");
}

// A home inside a system tree (a service's account): home's ordinary folders are free, the rest of
// the tree is not.
TEST(OutputFolder, AHomeInsideASystemTreeKeepsTheTreeRefused)
{
	const QString home = "/var/lib/orvanta-test-home-that-does-not-exist";
	ScopedEnvironment home_guard("HOME", home.toUtf8());
	ScopedEnvironment config_guard("XDG_CONFIG_HOME", std::nullopt);
	const QString var = canonical_path("/var");
	const QString system = "The output folder (%1) is or lies inside a folder of the system (%2), and a build empties "
						   "its output folder first.\nPlease choose another location.";
	const QString personal = "The output folder (%1) is or lies inside a private folder of home (%2), and a build "
							 "empties its output folder first.\nPlease choose another location.";
	const struct
	{
		QString output;
		QString expected;
	} cases[] = {
		{home + "/builds/Demo/", ""},
		{home + "/.ssh/", personal.arg(home + "/.ssh/", canonical_path(home) + "/.ssh")},
		{"/var/log/Demo/", system.arg("/var/log/Demo/", var)},
		{"/var/lib/Demo/", system.arg("/var/lib/Demo/", var)},
	};
	const EngineInfo engine;
	for (const auto &c : cases)
		EXPECT_EQ(output_folder_refusal(c.output, engine, nullptr), c.expected) << c.output.toStdString();
}

} // namespace
