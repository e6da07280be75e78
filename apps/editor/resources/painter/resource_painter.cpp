// Draws the editor's pictures at build time, so they need no binary files in the source tree.
//
//   resource_painter <output folder> [font files...]
//
// Writes into the output folder: editor_icon.png (256x256), splashscreen_editor.png (960x540),
// orvanta2_logo.png (300x90), icon_folder.png and icon_filter.png (32x32), help_window/button_<link>_<blue|green>.png (220x320)
// the package windows' icons and the style's arrows (pictures.h).

#include "pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>

namespace
{

bool save_png(const QImage &image, const QString &path)
{
	const QString folder = QFileInfo(path).absolutePath();
	if (!QDir().mkpath(folder))
	{
		std::fprintf(stderr, "resource_painter: cannot create the folder %s\n", qPrintable(folder));
		return false;
	}
	QSaveFile file(path);
	if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
	{
		std::fprintf(stderr, "resource_painter: cannot write %s: %s\n", qPrintable(path),
			qPrintable(file.errorString()));
		return false;
	}
	return true;
}

} // namespace

int main(int argc, char **argv)
{
	QGuiApplication app(argc, argv);
	const QStringList args = app.arguments();
	if (args.size() < 2)
	{
		std::fprintf(stderr, "usage: resource_painter <output folder> [font files...]\n");
		return 2;
	}
	const QDir out(args.at(1));

	QString family = QStringLiteral("Sans Serif");
	for (int i = 2; i < args.size(); ++i)
	{
		const int id = QFontDatabase::addApplicationFont(args.at(i));
		if (id >= 0 && !QFontDatabase::applicationFontFamilies(id).isEmpty())
			family = QFontDatabase::applicationFontFamilies(id).constFirst();
	}

	std::vector<Picture> pictures = {
		{QStringLiteral("editor_icon.png"), paint_icon()},
		{QStringLiteral("splashscreen_editor.png"), paint_splash(family)},
		{QStringLiteral("orvanta2_logo.png"), paint_logo(family)},
		{QStringLiteral("icon_folder.png"), paint_folder_icon()},
		{QStringLiteral("icon_filter.png"), paint_filter_icon()},
	};
	for (Picture &button : paint_help_buttons())
		pictures.push_back(std::move(button));
	for (Picture &icon : paint_package_icons())
		pictures.push_back(std::move(icon));
	for (Picture &icon : paint_list_buttons())
		pictures.push_back(std::move(icon));
	for (Picture &arrow : paint_style_arrows())
		pictures.push_back(std::move(arrow));

	for (const Picture &picture : pictures)
		if (!save_png(picture.image, out.filePath(picture.file)))
			return 1;
	return 0;
}
