#include "TextureProject.h"

#include <Orvanta/FileSystem.h>

TextureProject::TextureProject()
{
	project.writePng(QStringLiteral("textures/wall.png"), 4, 4, Qt::gray);
	project.writePng(QStringLiteral("textures/Floor.PNG"), 4, 4, Qt::darkGray);
	project.writePng(QStringLiteral("textures/caf\u00e9.png"), 4, 4, Qt::white);
	project.writePng(QStringLiteral("textures/a:b.png"), 4, 4, Qt::red);
	project.writePng(QStringLiteral("core/white.png"), 4, 4, Qt::white);
	Orvanta::FileSystem::setDataPath(project.root().toUtf8().constData());
	assets = project.open();
	list = std::make_unique<tprof::TextureList>(assets.get());
}

TextureProject::~TextureProject()
{
	list.reset();
	if (assets)
		assets->shutdown();
	assets.reset();
	Orvanta::FileSystem::setDataPath("");
}

Orvanta::OGUID TextureProject::guid(const QString &relative) const
{
	return assets ? assets->asset(project.path(relative)).guid() : Orvanta::OGUID();
}
