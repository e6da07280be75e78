#include <zedaraveri/EditorProxyStyle.h>
#include <zedaraveri/icons/PngIcon.h>
#include <zedaraveri/icons/PngIconEngine.h>

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace
{

// The image-format plug-ins this process has loaded, from the kernel's list of its mappings.
std::string loadedImagePlugins()
{
	QFile maps(QStringLiteral("/proc/self/maps"));
	if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
		return "(cannot read /proc/self/maps)";
	QStringList plugins;
	for (const QByteArray &line : maps.readAll().split('\n'))
	{
		if (!line.contains("imageformats/"))
			continue;
		const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
		if (!plugins.contains(path))
			plugins.append(path);
	}
	return plugins.join(QLatin1Char('\n')).toStdString();
}

void drawEveryWay(const QIcon &icon)
{
	QImage canvas(140, 140, QImage::Format_ARGB32);
	QPainter painter(&canvas);
	for (const QIcon::State state : {QIcon::Off, QIcon::On})
	{
		for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
		{
			for (const int size : {16, 22, 32, 128})
			{
				EXPECT_FALSE(icon.pixmap(QSize(size, size), mode, state).isNull());
				icon.paint(&painter, QRect(0, 0, size, size), Qt::AlignCenter, mode, state);
			}
		}
	}
	icon.availableSizes();
}

// This program runs this one test, so nothing has read a picture before it.
TEST(PngIcon, MakingAndDrawingIconsLoadsNoImagePlugin)
{
	ASSERT_EQ(loadedImagePlugins(), "") << "loaded before any icon was made";

	// Pictures that come with Qt: writing one of our own would load the plug-ins.
	const QString path = QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-128.png");
	{
		// The editor's style, as at its start-up: the menu bar and tool bars ask it for icons too.
		auto *style = new EditorProxyStyle;
		QApplication::setStyle(style);
		for (const QStyle::StandardPixmap standard : {QStyle::SP_DirIcon, QStyle::SP_FileIcon,
				 QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton})
			drawEveryWay(style->standardIcon(standard));
		QMainWindow window;
		window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Quit"));
		QToolBar *toolBar = window.addToolBar(QStringLiteral("Tools"));
		for (int i = 0; i < 20; ++i)
			toolBar->addAction(icons::pngIcon(path), QStringLiteral("Tool %1").arg(i));
		window.resize(200, 100);
		EXPECT_FALSE(window.grab().isNull());
		const QIcon icon = icons::pngIcon(path);
		drawEveryWay(icon);
		EXPECT_FALSE(icons::pngPixmap(path).isNull());
		EXPECT_FALSE(icons::readPng(path).isNull());

		QToolButton button;
		button.setIcon(icon);
		button.resize(40, 40);
		EXPECT_FALSE(button.grab().isNull());
		button.setEnabled(false);
		EXPECT_FALSE(button.grab().isNull());
	}
	EXPECT_EQ(loadedImagePlugins(), "");

	// The check sees a plug-in once one is loaded: QIcon's own reading of the same file loads them.
	EXPECT_FALSE(QIcon(path).pixmap(32, 32).isNull());
	EXPECT_NE(loadedImagePlugins(), "") << "the image-format plug-ins are not installed";
}

} // namespace
