#pragma once

// Everything resource_painter draws; each function returns finished pictures and writes nothing.

#include <QColor>
#include <QImage>
#include <QString>

#include <vector>

struct Picture
{
	QString file; // relative to the output folder
	QImage image;
};

QImage paint_icon();
QImage paint_splash(const QString &family);
QImage paint_logo(const QString &family);

// The folder of the tool windows' path fields (32x32).
QImage paint_folder_icon();
QImage paint_folder_icon(const QColor &back, const QColor &front);
// The funnel of the tool windows' filter buttons (32x32).
QImage paint_filter_icon();

// The package windows' pictures: assets/package.png, assets/folder.png, assets/folder_coral.png (32x32)
// and the tree's icon_hierarhy_close.png and icon_hierarhy_open.png (16x16).
std::vector<Picture> paint_package_icons();
// The list rows' add and delete buttons of the tool windows (icon_add.png, icon_delete_cross.png).
std::vector<Picture> paint_list_buttons();

// The dark style's combo and spin box arrows: style/arrow_<down|up>[_disabled].png (10x10).
std::vector<Picture> paint_style_arrows();

// The Help window's link buttons, normal (blue) and hover (green) backgrounds.
std::vector<Picture> paint_help_buttons();
