#include <zedaraveri/EditorProxyStyle.h>

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
#include <QStyleOptionFocusRect>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

TEST(EditorProxyStyle, IsFusionWithTheEditorTweaks)
{
	EditorProxyStyle style;
	ASSERT_NE(style.baseStyle(), nullptr);
	EXPECT_EQ(style.baseStyle()->objectName().toLower(), "fusion");
	EXPECT_EQ(style.styleHint(QStyle::SH_ToolTip_WakeUpDelay), EditorProxyStyle::toolTipWakeUpDelayMs);
	EXPECT_EQ(style.styleHint(QStyle::SH_ToolTipLabel_Opacity), style.baseStyle()->styleHint(QStyle::SH_ToolTipLabel_Opacity));
}

TEST(EditorProxyStyle, DrawsNoFocusRectangle)
{
	EditorProxyStyle style;
	QImage image(32, 32, QImage::Format_ARGB32);
	image.fill(Qt::transparent);
	const QImage blank = image;
	{
		QPainter painter(&image);
		QStyleOptionFocusRect option;
		option.rect = QRect(2, 2, 28, 28);
		option.palette.setColor(QPalette::WindowText, Qt::white);
		option.state = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
		style.drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter);
	}
	EXPECT_EQ(image, blank);
}

// Every size and state of the style's icon looks as the base style's own.
void expectSamePictures(const QIcon &ours, const QIcon &base, const char *what)
{
	ASSERT_FALSE(ours.isNull()) << what;
	for (const QIcon::State state : {QIcon::Off, QIcon::On})
	{
		EXPECT_EQ(ours.availableSizes(QIcon::Normal, state), base.availableSizes(QIcon::Normal, state)) << what;
		for (const int size : {16, 22, 32, 64, 128})
		{
			for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Selected})
			{
				EXPECT_EQ(ours.pixmap(QSize(size, size), mode, state).toImage(),
					base.pixmap(QSize(size, size), mode, state).toImage())
					<< what << " at " << size << ", mode " << mode << ", state " << state;
			}
		}
	}
}

TEST(EditorProxyStyle, FolderAndFileIconsLookAsFusionsOwn)
{
	ASSERT_TRUE(QIcon::themeName().isEmpty()) << "the test platform has a desktop icon theme";
	EditorProxyStyle style;
	for (const auto &[icon, what] : {std::pair{QStyle::SP_DirIcon, "folder"}, std::pair{QStyle::SP_FileIcon, "file"}})
	{
		expectSamePictures(style.standardIcon(icon), style.baseStyle()->standardIcon(icon), what);
		// Asked again, the same icon.
		expectSamePictures(style.standardIcon(icon), style.baseStyle()->standardIcon(icon), what);
	}
	// Others are the base style's.
	expectSamePictures(style.standardIcon(QStyle::SP_LineEditClearButton),
		style.baseStyle()->standardIcon(QStyle::SP_LineEditClearButton), "clear button");
}

TEST(EditorProxyStyle, TitleBarButtonsAreMadeOnceAndLookAsFusionsOwn)
{
	EditorProxyStyle style;
	const std::pair<QStyle::StandardPixmap, const char *> buttons[] = {{QStyle::SP_TitleBarNormalButton, "float"},
		{QStyle::SP_TitleBarMinButton, "minimise"}, {QStyle::SP_TitleBarCloseButton, "title bar close"},
		{QStyle::SP_DockWidgetCloseButton, "dock close"}};
	for (const auto &[icon, what] : buttons)
	{
		const QIcon first = style.standardIcon(icon);
		expectSamePictures(first, style.baseStyle()->standardIcon(icon), what);
		// Every dock shares the one icon, whatever option it asks with.
		QStyleOption rightToLeft;
		rightToLeft.direction = Qt::RightToLeft;
		EXPECT_EQ(style.standardIcon(icon, &rightToLeft).cacheKey(), first.cacheKey()) << what;
	}
}

TEST(EditorProxyStyle, ADesktopIconThemesFolderComesFirst)
{
	QTemporaryDir themes;
	ASSERT_TRUE(themes.isValid());
	const QDir theme(themes.filePath(QStringLiteral("editortest")));
	ASSERT_TRUE(theme.mkpath(QStringLiteral("16x16/places")));
	{
		QFile index(theme.filePath(QStringLiteral("index.theme")));
		ASSERT_TRUE(index.open(QIODevice::WriteOnly));
		index.write("[Icon Theme]\nName=editortest\nDirectories=16x16/places\n\n"
					"[16x16/places]\nSize=16\nType=Fixed\n");
	}
	QImage folder(16, 16, QImage::Format_ARGB32);
	folder.fill(QColor(10, 200, 30));
	ASSERT_TRUE(folder.save(theme.filePath(QStringLiteral("16x16/places/folder.png")), "png"));

	const QStringList searchPaths = QIcon::themeSearchPaths();
	const QString themeName = QIcon::themeName();
	QIcon::setThemeSearchPaths({themes.path()});
	QIcon::setThemeName(QStringLiteral("editortest"));
	EditorProxyStyle style;
	// A themed icon follows the theme: its picture is taken while the theme is in force.
	const QImage ours = style.standardIcon(QStyle::SP_DirIcon).pixmap(16, 16).toImage();
	const QIcon file = style.standardIcon(QStyle::SP_FileIcon);
	QIcon::setThemeName(themeName);
	QIcon::setThemeSearchPaths(searchPaths);

	EXPECT_EQ(ours.convertToFormat(QImage::Format_ARGB32), folder);
	// The theme has no file icon: Qt's own picture.
	expectSamePictures(file, style.baseStyle()->standardIcon(QStyle::SP_FileIcon), "file without a themed one");
}

} // namespace

// The menu bar and tool bars ask for these at start-up; a right-to-left layout has its own
// horizontal picture, chosen by the option's direction, else the application's.
TEST(EditorProxyStyle, ToolBarExtensionIconsLookAsFusionsOwnInEitherDirection)
{
	EditorProxyStyle style;
	QStyleOption leftToRight;
	leftToRight.direction = Qt::LeftToRight;
	QStyleOption rightToLeft;
	rightToLeft.direction = Qt::RightToLeft;
	const QStyleOption *const options[] = {nullptr, &leftToRight, &rightToLeft};
	const Qt::LayoutDirection application = QGuiApplication::layoutDirection();
	for (const QStyle::StandardPixmap icon :
		{QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton})
	{
		for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft})
		{
			QGuiApplication::setLayoutDirection(direction);
			const std::string what = "icon " + std::to_string(icon) + ", application direction "
				+ std::to_string(direction);
			for (const QStyleOption *option : options)
			{
				const std::string with = what + (option ? ", option direction " + std::to_string(option->direction)
														: ", no option");
				expectSamePictures(style.standardIcon(icon, option), style.baseStyle()->standardIcon(icon, option),
					with.c_str());
			}
		}
	}
	QGuiApplication::setLayoutDirection(application);
	// The two directions' horizontal pictures differ, so the comparisons above tell them apart.
	EXPECT_NE(style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &leftToRight).pixmap(32, 20).toImage(),
		style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &rightToLeft).pixmap(32, 20).toImage());
}
