#include "ExportProject.h"

#include "CraftedPng.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/as/MetaFile.h>
#include <zedaraveri/as_deps/DependenciesPresenter.h>
#include <zedaraveri/as_deps/IDependenciesPresenterSettings.h>
#include <zedaraveri/engine/EngineFileSystem.h>

#include <Orvanta/FileSystem.h>

#include <QDirIterator>
#include <QEventLoop>

#include <gtest/gtest.h>

namespace
{

class NoTextFiles : public as_deps::IDependenciesPresenterSettings
{
public:
	void setUserTextFileExtensions(const Orvanta::Vector<Orvanta::String> &) override {}
	Orvanta::Vector<Orvanta::String> getUserTextFileExtensions() const override { return {}; }
};

QByteArray reference(const Orvanta::OGUID &guid)
{
	return QByteArray("guid://") + guid.makeString().get();
}

} // namespace

struct ExportProject::AssetSide
{
	engine::EngineFileSystem file_system;
	as::AssetManager manager{&file_system};
	NoTextFiles settings;
	as_deps::DependenciesPresenter dependencies{&manager, settings, nullptr};
};

ExportProject::ExportProject(const QString &sample)
{
	if (!sample.isEmpty())
	{
		QDirIterator it(sample, QDir::Files, QDirIterator::Subdirectories);
		while (it.hasNext())
		{
			const QString file = it.next();
			const QString relative = QDir(sample).relativeFilePath(file);
			if (relative.startsWith(QLatin1Char('.')))
				continue;
			QFile in(file);
			EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
			folder.write(QStringLiteral("project/data/") + relative, in.readAll());
		}
	}
	else
	{
		writeAsset("meshes/rock.mesh", mesh(), as::ASSET_TYPE_MESH, "{\"material\": \"" + reference(material()) + "\"}\n");
		writeAsset("materials/rock.mat", material(), as::ASSET_TYPE_MATERIAL,
			"{\"albedo\": \"" + reference(texture()) + "\"}\n");
		writeAsset("textures/rock.png", texture(), as::ASSET_TYPE_TEXTURE, plainPng(Qt::gray));
		writeAsset("textures/sub/moss.png", moss(), as::ASSET_TYPE_TEXTURE, plainPng(Qt::green));
		writeAsset("core/base.mat", coreMaterial(), as::ASSET_TYPE_MATERIAL, "{}\n");
		writeAsset("configs/game.prop", settings(), as::ASSET_TYPE_PROPERTY, "{}\n");
		writeAsset("csharp_components.prop", csharp(), as::ASSET_TYPE_PROPERTY, "{}\n");
		folder.write("project/data/licence.dat", "licence\n");
		folder.write("project/notes/todo.txt", "to do\n");
	}
	Orvanta::FileSystem::setDataPath(dataFolder().toUtf8().constData());
}

ExportProject::~ExportProject()
{
	if (side_)
	{
		side_->manager.shutdown();
		engine::EngineFileSystem::setInstance(nullptr);
	}
	side_.reset();
	Orvanta::FileSystem::setDataPath("");
}

void ExportProject::writeAsset(const QString &relative, const Orvanta::OGUID &guid, int type, const QByteArray &content)
{
	folder.write(QStringLiteral("project/data/") + relative, content);
	as::MetaData meta;
	meta.guid = guid;
	meta.type = type;
	folder.write(QStringLiteral("project/data/") + relative + QStringLiteral(".meta"), as::MetaFile::write(meta));
}

as::AssetManager &ExportProject::assets()
{
	if (!side_)
	{
		side_ = std::make_unique<AssetSide>();
		engine::EngineFileSystem::setInstance(&side_->file_system);
		QEventLoop loop;
		QObject::connect(&side_->manager, &as::AssetManager::initialized, &loop, &QEventLoop::quit);
		EXPECT_TRUE(side_->manager.init(dataFolder(), nullptr, nullptr, nullptr, nullptr));
		if (!side_->manager.isInitialized())
			loop.exec();
	}
	return side_->manager;
}

as_deps::DependenciesPresenter &ExportProject::dependencies()
{
	assets();
	return side_->dependencies;
}
