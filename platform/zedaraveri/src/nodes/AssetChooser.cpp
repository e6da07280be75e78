#include <zedaraveri/nodes/AssetChooser.h>

#include <zedaraveri/as/Asset.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetPaths.h>
#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/as/Filter.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace nodes
{

namespace
{

const int asset_role = Qt::UserRole + 1;
const int runtime_role = Qt::UserRole + 2;

QString guidText(const Orvanta::OGUID &guid)
{
	return QString::fromLatin1(guid.makeString().get());
}

Orvanta::OGUID guidOf(const QListWidgetItem *item, int role)
{
	Orvanta::OGUID guid;
	if (item)
		guid.setString(item->data(role).toString().toLatin1().constData());
	return guid;
}

bool offers(const as::Filter *filter, const as::AssetFilter *assetFilter, const Orvanta::OGUID &guid, int assetType,
	const QString &path)
{
	if (assetFilter)
		return assetFilter->isAcceptableAsset(guid, assetType);
	return !filter || (filter->isFiltered(path) && filter->isAcceptable(path));
}

// A model's meshes are runtimes of the model; a mesh asset is its own file. Both end in ".mesh".
class MeshFileFilter : public as::Filter
{
public:
	bool isFiltered(const QString &path) const override { return as::isMeshFile(path); }
	bool isAcceptable(const QString &path) const override { return isFiltered(path); }
};

} // namespace

AssetChooser::AssetChooser(const as::AssetManager &assets, int assetType, QWidget *parent)
	: AssetChooser(assets, as::AssetFilter::create({assetType}), false, parent)
{
	setWindowTitle(tr("Choose %1").arg(as::typeToPrettyString(assetType)));
}

AssetChooser::AssetChooser(const as::AssetManager &assets, std::shared_ptr<as::Filter> filter, bool runtimes,
	QWidget *parent)
	: QDialog(parent)
{
	setObjectName(QStringLiteral("asset_chooser"));
	setWindowTitle(tr("Choose Asset"));
	search_ = new QLineEdit(this);
	search_->setObjectName(QStringLiteral("search"));
	search_->setPlaceholderText(tr("Search"));
	search_->setClearButtonEnabled(true);
	list_ = new QListWidget(this);
	list_->setObjectName(QStringLiteral("assets"));
	fill(assets, filter, runtimes);

	auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
	QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
	ok->setEnabled(false);
	connect(list_, &QListWidget::currentItemChanged, ok,
		[ok](QListWidgetItem *item) { ok->setEnabled(item && !item->isHidden()); });
	connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
	connect(search_, &QLineEdit::textChanged, this, &AssetChooser::applySearch);
	connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
	connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
	auto *layout = new QVBoxLayout(this);
	layout->addWidget(search_);
	layout->addWidget(list_);
	layout->addWidget(buttons);
	// Project paths are long: room for them without scrolling sideways.
	resize(560, 420);
}

void AssetChooser::fill(const as::AssetManager &assets, const std::shared_ptr<as::Filter> &filter, bool runtimes)
{
	const auto *assetFilter = dynamic_cast<const as::AssetFilter *>(filter.get());
	// A one-type filter reads only that type's assets instead of the whole project.
	const bool oneType = assetFilter && assetFilter->types().size() == 1;
	const Orvanta::Vector<as::Asset> candidates = oneType ? assets.assets(assetFilter->types()[0]) : assets.assets();
	const QDir root(assets.rootPath());
	for (const as::Asset &asset : candidates)
	{
		const QString path = root.relativeFilePath(asset.path());
		if (offers(filter.get(), assetFilter, asset.guid(), asset.type(), asset.path()))
		{
			auto *item = new QListWidgetItem(path, list_);
			item->setData(asset_role, guidText(asset.guid()));
			item->setData(runtime_role, guidText(asset.findWRuntime().guid()));
		}
		if (!runtimes)
			continue;
		// A filter may take a runtime of an asset it does not take itself (one kind of generated file).
		for (const as::Runtime &runtime : asset.runtimes())
		{
			if (!runtime.isGenerated() || !offers(filter.get(), assetFilter, runtime.guid(), asset.type(), runtime.path()))
				continue;
			auto *runtimeItem = new QListWidgetItem(path + QStringLiteral(" > ") + runtime.name(), list_);
			runtimeItem->setData(asset_role, guidText(asset.guid()));
			runtimeItem->setData(runtime_role, guidText(runtime.guid()));
		}
	}
}

Orvanta::OGUID AssetChooser::chosen() const
{
	const QListWidgetItem *item = list_->currentItem();
	return item && !item->isHidden() ? guidOf(item, asset_role) : Orvanta::OGUID();
}

Orvanta::OGUID AssetChooser::chosenRuntime() const
{
	const QListWidgetItem *item = list_->currentItem();
	return item && !item->isHidden() ? guidOf(item, runtime_role) : Orvanta::OGUID();
}

void AssetChooser::select(const Orvanta::OGUID &guid)
{
	if (guid.isEmpty())
		return;
	const QString text = guidText(guid);
	for (int i = 0; i < list_->count(); ++i)
	{
		QListWidgetItem *item = list_->item(i);
		// An asset's row comes before its runtimes' rows, so its working runtime selects the asset's row.
		if (item->data(asset_role).toString() == text || item->data(runtime_role).toString() == text)
		{
			list_->setCurrentItem(item);
			list_->scrollToItem(item);
			return;
		}
	}
}

void AssetChooser::setSearchText(const QString &text)
{
	search_->setText(text);
}

void AssetChooser::applySearch(const QString &text)
{
	for (int i = 0; i < list_->count(); ++i)
	{
		QListWidgetItem *item = list_->item(i);
		item->setHidden(!item->text().contains(text, Qt::CaseInsensitive));
	}
	QListWidgetItem *current = list_->currentItem();
	if (current && current->isHidden())
		list_->setCurrentItem(nullptr);
}

Orvanta::OGUID AssetChooser::choose(const as::AssetManager &assets, int assetType, QWidget *parent)
{
	AssetChooser dialog(assets, assetType, parent);
	return dialog.exec() == QDialog::Accepted ? dialog.chosen() : Orvanta::OGUID();
}

std::unique_ptr<AssetChooser> AssetChooser::makeMeshChooser(const as::AssetManager &assets, QWidget *parent)
{
	auto dialog = std::make_unique<AssetChooser>(assets, std::make_shared<MeshFileFilter>(), true, parent);
	dialog->setWindowTitle(tr("Choose %1").arg(as::typeToPrettyString(as::ASSET_TYPE_MESH)));
	return dialog;
}

Orvanta::OGUID AssetChooser::chosenMesh(const as::AssetManager &assets) const
{
	const Orvanta::OGUID asset = chosen();
	if (asset.isEmpty())
		return asset;
	return assets.assetType(asset) == as::ASSET_TYPE_MESH ? asset : chosenRuntime();
}

Orvanta::OGUID AssetChooser::chooseMesh(const as::AssetManager &assets, QWidget *parent)
{
	const std::unique_ptr<AssetChooser> dialog = makeMeshChooser(assets, parent);
	return dialog->exec() == QDialog::Accepted ? dialog->chosenMesh(assets) : Orvanta::OGUID();
}

} // namespace nodes
