#pragma once

#include <zedaraveri/as_ui/AssetListPresenter.h>

#include <Orvanta/OGUID.h>

#include <QString>

#include <functional>
#include <memory>

class EditorLogic;
class QMainWindow;
class ThumbnailProvider;
class UserProjectSettings;

namespace sh
{
class ShortcutManager;
}

namespace as
{
class Presenter;
}

namespace mat
{

// Kinds of base material a new project material starts from; stored in the material file.
enum BaseMaterialType
{
	BASE_MATERIAL_MESH_OPAQUE = 0,
	BASE_MATERIAL_MESH_OPAQUE_TESSELLATED = 1,
	BASE_MATERIAL_MESH_TRANSPARENT = 2,
	BASE_MATERIAL_MESH_TRANSPARENT_TESSELLATED = 3,
	BASE_MATERIAL_MESH_UNLIT = 4,
	BASE_MATERIAL_MESH_UNLIT_TESSELLATED = 5,
	BASE_MATERIAL_DECAL = 6,
	BASE_MATERIAL_COUNT = 7,
};

enum ShaderType
{
	SHADER_COMPUTE = 0,
	SHADER_FRAGMENT = 1,
	SHADER_GEOMETRY = 2,
	SHADER_VERTEX = 3,
	SHADER_COUNT = 4,
};

// The materials presenter: the "Materials" window (every material of the project, selection shared
// with the editor's selection as materials) and the creators of material and shader files.
// The window is docked as a tool window ("materials_w") when a window manager exists.
class Presenter : public as::AssetListPresenter
{
	Q_OBJECT

public:
	using SavePathFunction = std::function<QString()>;

	// assets is required; thumbnails is owned; the others may be null.
	Presenter(EditorLogic *logic, as::AssetManager *assets, as::Presenter *assetPresenter, sh::ShortcutManager *shortcuts,
		QMainWindow *mainWindow, UserProjectSettings *settings, ThumbnailProvider *thumbnails, SavePathFunction savePath,
		QObject *parent = nullptr);
	~Presenter() override;

	// Creators: each writes a new file into folder (absolute or relative to the data folder),
	// imports it and selects it; the new asset's GUID, or empty with a logged reason.
	// A material inheriting the selected material; with none selected, a new opaque base material
	// is made beside it first.
	Orvanta::OGUID createMaterial(const QString &folder);
	Orvanta::OGUID createBaseMaterial(const QString &folder, int type);
	Orvanta::OGUID createPostMaterial(const QString &folder);
	Orvanta::OGUID createShader(const QString &folder, int type);
	// The folder of the save-path callable (or the data folder without one).
	QString savePath() const;

	// File names the creators use, by kind ("" for a number out of range).
	static QString baseMaterialName(int type);
	static QString shaderName(int type);

Q_SIGNALS:
	void activateMaterialRequest(const Orvanta::OGUID &guid);

private:
	EditorLogic *logic_;
	as::Presenter *assetPresenter_;
	std::unique_ptr<ThumbnailProvider> thumbnails_;
	SavePathFunction savePath_;
};

} // namespace mat
