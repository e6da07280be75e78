#include <zedaraveri/EditorProxyStyle.h>

#include <zedaraveri/icons/PngIconEngine.h>

#include <QGuiApplication>
#include <QStyleFactory>
#include <QStyleOption>

namespace
{

// Fusion builds these icons from Qt's own pictures with QIcon::addFile, which has every image
// plug-in try to recognise each file: the first such icon loads all of them, and the SVG library
// with them. Read as PNG, they cost a header read each, and a decode only for a size drawn.
// The menu bar and every tool bar ask for the extension buttons' icons at start-up.
struct IconPictures
{
	QStyle::StandardPixmap icon;
	const char *themeName;   // a desktop icon theme's own icon comes first, as in Fusion; or nullptr
	const char *closed;      // the picture's name before its size, for QIcon::Off
	const char *open;        // the same for QIcon::On, or nullptr
	const char *rightToLeft; // the picture for a right-to-left layout instead of closed, or nullptr
	int sizes[3];
};

constexpr IconPictures iconPictures[] = {
	{QStyle::SP_DirIcon, "folder", "dirclosed", "diropen", nullptr, {16, 32, 128}},
	{QStyle::SP_FileIcon, "text-x-generic", "file", nullptr, nullptr, {16, 32, 128}},
	{QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, "toolbar-ext-h", nullptr, "toolbar-ext-h-rtl", {8, 16, 32}},
	{QStyle::SP_ToolBarVerticalExtensionButton, nullptr, "toolbar-ext-v", nullptr, nullptr, {5, 10, 20}},
};

const IconPictures *picturesOf(QStyle::StandardPixmap icon)
{
	for (const IconPictures &pictures : iconPictures)
	{
		if (pictures.icon == icon)
			return &pictures;
	}
	return nullptr;
}

void addPictures(icons::PngIconEngine &engine, const IconPictures &pictures, const char *name, QIcon::State state)
{
	for (const int size : pictures.sizes)
	{
		engine.addFile(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
			.arg(QLatin1String(name))
			.arg(size), QSize(), QIcon::Normal, state);
	}
}

// Fusion draws these from pictures compiled into Qt, whatever the option and widget: every dock's
// title bar asks for them, and each answer parsed its picture again.
bool isFixedTitleBarIcon(QStyle::StandardPixmap icon)
{
	return icon == QStyle::SP_TitleBarNormalButton || icon == QStyle::SP_TitleBarMinButton
		|| icon == QStyle::SP_TitleBarCloseButton || icon == QStyle::SP_DockWidgetCloseButton;
}

// As Fusion decides it: the option's direction, else the application's.
bool isRightToLeft(const QStyleOption *option)
{
	return option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
}

} // namespace

EditorProxyStyle::EditorProxyStyle()
	: QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

int EditorProxyStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
	QStyleHintReturn *returnData) const
{
	if (hint == SH_ToolTip_WakeUpDelay)
		return toolTipWakeUpDelayMs;
	return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void EditorProxyStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
	const QWidget *widget) const
{
	if (element == PE_FrameFocusRect)
		return;
	QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QIcon EditorProxyStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const
{
	const IconPictures *pictures = picturesOf(standardIcon);
	if (!pictures && isFixedTitleBarIcon(standardIcon))
	{
		const int key = 2 * int(standardIcon);
		auto cached = pictureIcons_.constFind(key);
		if (cached != pictureIcons_.constEnd())
			return *cached;
		const QIcon icon = QProxyStyle::standardIcon(standardIcon, option, widget);
		pictureIcons_.insert(key, icon);
		return icon;
	}
	if (!pictures)
		return QProxyStyle::standardIcon(standardIcon, option, widget);
	if (pictures->themeName && QGuiApplication::desktopSettingsAware() && !QIcon::themeName().isEmpty())
	{
		const QIcon themed = QIcon::fromTheme(QLatin1String(pictures->themeName));
		if (!themed.isNull())
			return themed;
	}
	const bool mirrored = pictures->rightToLeft && isRightToLeft(option);
	const int key = 2 * int(standardIcon) + (mirrored ? 1 : 0);
	auto cached = pictureIcons_.constFind(key);
	if (cached != pictureIcons_.constEnd())
		return *cached;
	auto *engine = new icons::PngIconEngine;
	addPictures(*engine, *pictures, mirrored ? pictures->rightToLeft : pictures->closed, QIcon::Off);
	if (pictures->open)
		addPictures(*engine, *pictures, pictures->open, QIcon::On);
	const QIcon icon(engine);
	// Qt's pictures missing (a stripped build): the base style's own answer.
	if (icon.availableSizes(QIcon::Normal, QIcon::Off).isEmpty())
		return QProxyStyle::standardIcon(standardIcon, option, widget);
	pictureIcons_.insert(key, icon);
	return icon;
}
