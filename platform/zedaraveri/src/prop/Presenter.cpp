#include <zedaraveri/prop/Presenter.h>

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as_ui/AssetListWindow.h>
#include <zedaraveri/as_ui/NewAssetWriter.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectorGUIDs.h>

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>

namespace prop
{

Presenter::Presenter(as::AssetManager *assets, as::Presenter *assetPresenter, sh::ShortcutManager *, QObject *parent)
	: QObject(parent), assets_(assets), assetPresenter_(assetPresenter)
{
	if (OrvantaEditor::Selection::instance())
		connect(OrvantaEditor::Selection::instance(), &OrvantaEditor::Selection::changed, this,
			&Presenter::syncViewSelection);
}

Presenter::~Presenter()
{
	shutdown();
}

void Presenter::init(QMainWindow *mainWindow)
{
	if (window_)
		return;
	window_ = new as::AssetListWindow(assets_, as::ASSET_TYPE_PROPERTY, QStringLiteral("properties_w"),
		tr("Properties"), mainWindow);
	window_->hide();
	window_->registerWindow();
	connect(window_, &as::AssetListWindow::selectionChanged, this, &Presenter::onWindowSelection);
	syncViewSelection();
}

void Presenter::shutdown()
{
	delete window_.data();
}

QWidget *Presenter::window() const
{
	return window_;
}

bool Presenter::isWindowVisible() const
{
	return window_ && window_->isShown();
}

void Presenter::showWindow()
{
	if (window_)
		window_->showWindow();
}

void Presenter::hideWindow()
{
	if (window_)
		window_->hideWindow();
}

Orvanta::OGUID Presenter::createProperty(const QString &folder)
{
	as::NewAssetWriter writer(assets_);
	return writer.create(folder, QStringLiteral("property"), QStringLiteral("prop"), [](const QString &name) {
		QJsonObject object;
		object.insert(QStringLiteral("format"), 1);
		object.insert(QStringLiteral("name"), name);
		object.insert(QStringLiteral("parameters"), QJsonObject());
		return QJsonDocument(object).toJson(QJsonDocument::Indented);
	});
}

void Presenter::syncViewSelection()
{
	if (syncing_ || !window_)
		return;
	Orvanta::Vector<Orvanta::OGUID> guids;
	if (const auto *selector =
			dynamic_cast<const OrvantaEditor::SelectorGUIDs *>(OrvantaEditor::Selection::getSelector()))
	{
		const auto &selected = selector->getGUIDs();
		for (int i = 0; i < selected.size(); ++i)
		{
			Orvanta::OGUID guid = selected[i];
			if (!assets_->hasAsset(guid))
				guid = assets_->assetGUIDByRuntimeGUID(guid);
			if (assets_->assetType(guid) == as::ASSET_TYPE_PROPERTY)
				guids.append(guid);
		}
	}
	window_->selectGUIDs(guids);
}

void Presenter::onWindowSelection(const Orvanta::Vector<Orvanta::OGUID> &guids)
{
	syncing_ = true;
	OrvantaEditor::Selection::setSelector(
		guids.empty() ? nullptr : OrvantaEditor::SelectorGUIDs::createPropertiesSelector(guids));
	syncing_ = false;
}

void Presenter::batchRenameTriggered(const RenameFunction &function)
{
	if (!function || !window_)
		return;
	const auto guids = window_->selectedGUIDs();
	for (int i = 0; i < guids.size(); ++i)
	{
		const QFileInfo info(assets_->filePath(guids[i]));
		const QString base = QString::fromUtf8(function(info.completeBaseName()).get());
		if (base.isEmpty() || base == info.completeBaseName())
			continue;
		assets_->moveSync(guids[i], info.absolutePath() + QLatin1Char('/') + base + QLatin1Char('.') + info.suffix());
	}
}

// The notifier reports engine-side changes that the asset manager may not see as a file batch.
void Presenter::added(const Orvanta::OGUID &)
{
	if (window_)
		window_->refresh();
}

void Presenter::removed(const Orvanta::OGUID &)
{
	if (window_)
		window_->refresh();
}

void Presenter::moved(const Orvanta::OGUID &)
{
	if (window_)
		window_->refresh();
}

void Presenter::changed(const Orvanta::OGUID &) {}

void Presenter::reloaded(const Orvanta::OGUID &) {}

void Presenter::replaced(const Orvanta::OGUID &, const Orvanta::OGUID &)
{
	if (window_)
		window_->refresh();
}

void Presenter::reparented(const Orvanta::OGUID &, const Orvanta::OGUID &, const Orvanta::OGUID &) {}

} // namespace prop
