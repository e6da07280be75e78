#pragma once

#include "TempFolder.h"

#include <Orvanta/OGUID.h>

#include <QByteArray>
#include <QString>

#include <memory>

namespace as
{
class AssetManager;
}
namespace as_deps
{
class DependenciesPresenter;
}

// A project on disk with the editor's asset side over it (scan applied, dependency walker ready, the
// engine's data folder set), for the package export:
//
//   project/data/meshes/rock.mesh           uses the material
//   project/data/materials/rock.mat         uses the texture
//   project/data/textures/rock.png
//   project/data/textures/sub/moss.png
//   project/data/core/base.mat              an SDK asset
//   project/data/configs/game.prop          in a system folder
//   project/data/csharp_components.prop     the C# components' list
//   project/data/licence.dat                 a plain file
//   project/notes/todo.txt                  a plain file outside the data folder
class ExportProject
{
public:
	// sample: a data folder to copy instead of the files above (its hidden entries left out).
	explicit ExportProject(const QString &sample = QString());
	~ExportProject();

	static Orvanta::OGUID mesh() { return Orvanta::OGUID(0xe0001, 1, 1, 1, 1); }
	static Orvanta::OGUID material() { return Orvanta::OGUID(0xe0002, 1, 1, 1, 1); }
	static Orvanta::OGUID texture() { return Orvanta::OGUID(0xe0003, 1, 1, 1, 1); }
	static Orvanta::OGUID moss() { return Orvanta::OGUID(0xe0004, 1, 1, 1, 1); }
	static Orvanta::OGUID coreMaterial() { return Orvanta::OGUID(0xe0005, 1, 1, 1, 1); }
	static Orvanta::OGUID settings() { return Orvanta::OGUID(0xe0006, 1, 1, 1, 1); }
	static Orvanta::OGUID csharp() { return Orvanta::OGUID(0xe0007, 1, 1, 1, 1); }

	// Ending with '/'.
	QString projectFolder() const { return folder.file(QStringLiteral("project")) + QLatin1Char('/'); }
	QString dataFolder() const { return projectFolder() + QStringLiteral("data/"); }
	QString data(const QString &relative) const { return dataFolder() + relative; }

	as::AssetManager &assets();
	as_deps::DependenciesPresenter &dependencies();

	TempFolder folder;

private:
	void writeAsset(const QString &relative, const Orvanta::OGUID &guid, int type, const QByteArray &content);

	struct AssetSide;
	std::unique_ptr<AssetSide> side_;
};
