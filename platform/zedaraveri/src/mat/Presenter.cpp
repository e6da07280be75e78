#include <zedaraveri/mat/Presenter.h>

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as_ui/AssetListWindow.h>
#include <zedaraveri/as_ui/NewAssetWriter.h>
#include <zedaraveri/mat/ThumbnailProvider.h>
#include <zedaraveri/selection/SelectorGUIDs.h>

#include <Orvanta/Log.h>

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>

namespace mat
{

namespace
{

struct BaseKind
{
	const char *name;
	const char *base;
	const char *blend;
	bool tessellation;
};

const BaseKind kBaseKinds[BASE_MATERIAL_COUNT] = {
	{"mesh_opaque", "mesh", "opaque", false},
	{"mesh_opaque_tessellated", "mesh", "opaque", true},
	{"mesh_transparent", "mesh", "transparent", false},
	{"mesh_transparent_tessellated", "mesh", "transparent", true},
	{"mesh_unlit", "mesh", "unlit", false},
	{"mesh_unlit_tessellated", "mesh", "unlit", true},
	{"decal", "decal", "opaque", false},
};

const char *const kShaderNames[SHADER_COUNT] = {"compute", "fragment", "geometry", "vertex"};

QByteArray materialJson(const QString &name, const QJsonObject &extra)
{
	QJsonObject object = extra;
	object.insert(QStringLiteral("format"), 1);
	object.insert(QStringLiteral("name"), name);
	if (!object.contains(QStringLiteral("textures")))
		object.insert(QStringLiteral("textures"), QJsonObject());
	if (!object.contains(QStringLiteral("parameters")))
		object.insert(QStringLiteral("parameters"), QJsonObject());
	return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

} // namespace

Presenter::Presenter(EditorLogic *logic, as::AssetManager *assets, as::Presenter *assetPresenter,
	sh::ShortcutManager *, QMainWindow *mainWindow, UserProjectSettings *, ThumbnailProvider *thumbnails,
	SavePathFunction savePath, QObject *parent)
	: as::AssetListPresenter(assets, as::ASSET_TYPE_MATERIAL, &OrvantaEditor::SelectorGUIDs::createMaterialsSelector,
		  parent)
	, logic_(logic)
	, assetPresenter_(assetPresenter)
	, thumbnails_(thumbnails)
	, savePath_(std::move(savePath))
{
	as::AssetListWindow *window = createWindow(QStringLiteral("materials_w"), tr("Materials"), mainWindow);
	connect(window, &as::AssetListWindow::activated, this, &Presenter::activateMaterialRequest);
}

Presenter::~Presenter() = default;

QString Presenter::baseMaterialName(int type)
{
	return type >= 0 && type < BASE_MATERIAL_COUNT ? QString::fromLatin1(kBaseKinds[type].name) : QString();
}

QString Presenter::shaderName(int type)
{
	return type >= 0 && type < SHADER_COUNT ? QString::fromLatin1(kShaderNames[type]) : QString();
}

QString Presenter::savePath() const
{
	if (savePath_)
	{
		const QString path = savePath_();
		if (!path.isEmpty())
			return path;
	}
	return assetManager() ? assetManager()->rootPath() : QString();
}

Orvanta::OGUID Presenter::createBaseMaterial(const QString &folder, int type)
{
	if (type < 0 || type >= BASE_MATERIAL_COUNT)
	{
		Orvanta::Log::error("Unknown base material type %d.\n", type);
		return Orvanta::OGUID();
	}
	const BaseKind &kind = kBaseKinds[type];
	as::NewAssetWriter writer(assetManager());
	return writer.create(folder, QString::fromLatin1(kind.name), QStringLiteral("mat"), [&kind, type](const QString &name) {
		QJsonObject states;
		states.insert(QStringLiteral("base_type"), type);
		states.insert(QStringLiteral("tessellation"), kind.tessellation ? 1 : 0);
		QJsonObject extra;
		extra.insert(QStringLiteral("base"), QString::fromLatin1(kind.base));
		extra.insert(QStringLiteral("blend"), QString::fromLatin1(kind.blend));
		extra.insert(QStringLiteral("states"), states);
		return materialJson(name, extra);
	});
}

Orvanta::OGUID Presenter::createPostMaterial(const QString &folder)
{
	as::NewAssetWriter writer(assetManager());
	return writer.create(folder, QStringLiteral("post"), QStringLiteral("mat"), [](const QString &name) {
		QJsonObject states;
		states.insert(QStringLiteral("post"), 1);
		QJsonObject extra;
		extra.insert(QStringLiteral("base"), QStringLiteral("post"));
		extra.insert(QStringLiteral("states"), states);
		return materialJson(name, extra);
	});
}

Orvanta::OGUID Presenter::createMaterial(const QString &folder)
{
	// The parent is the material the user has selected (in any tool); a project without one gets
	// a fresh opaque base, so the new material always inherits something real.
	const auto selected = selectedAssets(assetManager(), as::ASSET_TYPE_MATERIAL);
	Orvanta::OGUID parent = selected.empty() ? Orvanta::OGUID() : selected[0];
	as::NewAssetWriter writer(assetManager());
	if (parent.isEmpty())
	{
		if (writer.resolveFolder(folder).isEmpty())
			return writer.create(folder, QStringLiteral("material"), QStringLiteral("mat"), QByteArray());
		parent = createBaseMaterial(folder, BASE_MATERIAL_MESH_OPAQUE);
		if (parent.isEmpty())
			return Orvanta::OGUID();
	}
	const QString reference = as::NewAssetWriter::reference(parent);
	const QString parentName = QFileInfo(assetManager()->filePath(parent)).completeBaseName();
	return writer.create(folder, parentName + QStringLiteral("_child"), QStringLiteral("mat"),
		[&reference](const QString &name) {
			QJsonObject extra;
			extra.insert(QStringLiteral("parent"), reference);
			extra.insert(QStringLiteral("states"), QJsonObject());
			return materialJson(name, extra);
		});
}

Orvanta::OGUID Presenter::createShader(const QString &folder, int type)
{
	if (type < 0 || type >= SHADER_COUNT)
	{
		Orvanta::Log::error("Unknown shader type %d.\n", type);
		return Orvanta::OGUID();
	}
	const QString stage = QString::fromLatin1(kShaderNames[type]);
	as::NewAssetWriter writer(assetManager());
	return writer.create(folder, stage, QStringLiteral("shader"), [&stage](const QString &) {
		return QStringLiteral("// %1 shader\n\nvoid main()\n{\n}\n").arg(stage).toUtf8();
	});
}

} // namespace mat
