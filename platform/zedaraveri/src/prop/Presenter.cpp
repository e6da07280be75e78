#include <zedaraveri/prop/Presenter.h>

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as_ui/AssetListWindow.h>
#include <zedaraveri/as_ui/NewAssetWriter.h>
#include <zedaraveri/selection/SelectorGUIDs.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>

namespace prop
{

Presenter::Presenter(as::AssetManager *assets, as::Presenter *assetPresenter, sh::ShortcutManager *, QObject *parent)
	: as::AssetListPresenter(assets, as::ASSET_TYPE_PROPERTY, &OrvantaEditor::SelectorGUIDs::createPropertiesSelector,
		  parent)
	, assetPresenter_(assetPresenter)
{
}

Presenter::~Presenter() = default;

void Presenter::init(QMainWindow *mainWindow)
{
	createWindow(QStringLiteral("properties_w"), tr("Properties"), mainWindow);
}

void Presenter::shutdown()
{
	deleteWindow();
}

Orvanta::OGUID Presenter::createProperty(const QString &folder)
{
	as::NewAssetWriter writer(assetManager());
	return writer.create(folder, QStringLiteral("property"), QStringLiteral("prop"), [](const QString &name) {
		QJsonObject object;
		object.insert(QStringLiteral("format"), 1);
		object.insert(QStringLiteral("name"), name);
		object.insert(QStringLiteral("parameters"), QJsonObject());
		return QJsonDocument(object).toJson(QJsonDocument::Indented);
	});
}

void Presenter::refreshWindow()
{
	if (as::AssetListWindow *window = listWindow())
		window->refresh();
}

// The notifier reports engine-side changes that the asset manager may not see as a file batch.
void Presenter::added(const Orvanta::OGUID &)
{
	refreshWindow();
}

void Presenter::removed(const Orvanta::OGUID &)
{
	refreshWindow();
}

void Presenter::moved(const Orvanta::OGUID &)
{
	refreshWindow();
}

void Presenter::changed(const Orvanta::OGUID &) {}

void Presenter::reloaded(const Orvanta::OGUID &) {}

void Presenter::replaced(const Orvanta::OGUID &, const Orvanta::OGUID &)
{
	refreshWindow();
}

void Presenter::reparented(const Orvanta::OGUID &, const Orvanta::OGUID &, const Orvanta::OGUID &) {}

} // namespace prop
