#include <zedaraveri/EditorProxyStyle.h>

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QStyleFactory>

namespace
{

// Fusion builds these icons from Qt's own pictures with QIcon::addFile, which has every image
// plug-in try to recognise each file: the first such icon loads all of them, and the SVG library
// with them. Read as what they are, they cost a decode each.
struct IconPictures
{
	QStyle::StandardPixmap icon;
	const char *themeName; // a desktop icon theme's own icon comes first, as in Fusion
	const char *closed;    // the picture's name before its size, for QIcon::Off
	const char *open;      // the same for QIcon::On, or nullptr
};

constexpr IconPictures iconPictures[] = {
	{QStyle::SP_DirIcon, "folder", "dirclosed", "diropen"},
	{QStyle::SP_FileIcon, "text-x-generic", "file", nullptr},
};

constexpr int pictureSizes[] = {16, 32, 128};

const IconPictures *picturesOf(QStyle::StandardPixmap icon)
{
	for (const IconPictures &pictures : iconPictures)
	{
		if (pictures.icon == icon)
			return &pictures;
	}
	return nullptr;
}

void addPictures(QIcon &icon, const char *name, QIcon::State state)
{
	for (const int size : pictureSizes)
	{
		QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
			.arg(QLatin1String(name))
			.arg(size), "png");
		reader.setAutoDetectImageFormat(false);
		const QImage picture = reader.read();
		if (!picture.isNull())
			icon.addPixmap(QPixmap::fromImage(picture), QIcon::Normal, state);
	}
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
	if (!pictures)
		return QProxyStyle::standardIcon(standardIcon, option, widget);
	if (QGuiApplication::desktopSettingsAware() && !QIcon::themeName().isEmpty())
	{
		const QIcon themed = QIcon::fromTheme(QLatin1String(pictures->themeName));
		if (!themed.isNull())
			return themed;
	}
	auto cached = pictureIcons_.constFind(standardIcon);
	if (cached != pictureIcons_.constEnd())
		return *cached;
	QIcon icon;
	addPictures(icon, pictures->closed, QIcon::Off);
	if (pictures->open)
		addPictures(icon, pictures->open, QIcon::On);
	// Qt's pictures missing (a stripped build): the base style's own answer.
	if (icon.isNull())
		return QProxyStyle::standardIcon(standardIcon, option, widget);
	pictureIcons_.insert(standardIcon, icon);
	return icon;
}
