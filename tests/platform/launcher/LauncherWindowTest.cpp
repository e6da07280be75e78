#include "LauncherWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

using launcher::LauncherConfig;
using launcher::Parameter;

namespace
{

LauncherConfig config()
{
	LauncherConfig config;
	config.name = QStringLiteral("Demo");
	config.release = QStringLiteral("bin/Demo_x64");
	config.args = QStringList{"-data_path", "../data/"};
	Parameter resolution;
	resolution.type = Parameter::Type::Choice;
	resolution.label = QStringLiteral("Resolution");
	resolution.items = {{"960x540 [16:9]", {"-main_window_size", "960", "540"}}, {"1280x720 [16:9]", {"-main_window_size", "1280", "720"}}};
	resolution.value = 0;
	Parameter vsync;
	vsync.type = Parameter::Type::Check;
	vsync.label = QStringLiteral("VSync");
	vsync.on_args = QStringList{"-vsync", "1"};
	vsync.off_args = QStringList{"-vsync", "0"};
	vsync.value = 1;
	config.params = {resolution, vsync};
	return config;
}

TEST(LauncherWindow, ShowsTheChoicesAndStartsWithWhatTheUserPicked)
{
	launcher::LauncherWindow window(config(), QStringLiteral("/build/Demo"));
	const QList<QComboBox *> combos = window.findChildren<QComboBox *>();
	const QList<QCheckBox *> checks = window.findChildren<QCheckBox *>();
	ASSERT_EQ(combos.size(), 1);
	ASSERT_EQ(checks.size(), 1);
	EXPECT_EQ(combos[0]->count(), 2);
	EXPECT_EQ(combos[0]->currentIndex(), 0);
	EXPECT_TRUE(checks[0]->isChecked());
	EXPECT_EQ(window.windowTitle(), "Demo");

	combos[0]->setCurrentIndex(1);
	checks[0]->setChecked(false);
	QSignalSpy started(&window, &launcher::LauncherWindow::startRequested);
	window.startButton()->click();
	ASSERT_EQ(started.size(), 1);
	EXPECT_EQ(started[0][0].toString(), "/build/Demo/bin/Demo_x64");
	EXPECT_EQ(started[0][1].toStringList(),
		(QStringList{"-main_window_size", "1280", "720", "-vsync", "0", "-data_path", "../data/"}));
}

} // namespace
