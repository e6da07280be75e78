#include <zedaraveri/nodes/AssetChooser.h>

#include <zedaraveri/as/Asset.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetType.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace nodes
{

namespace
{
const int guid_role = Qt::UserRole + 1;
} // namespace

AssetChooser::AssetChooser(const as::AssetManager &assets, int assetType, QWidget *parent)
	: QDialog(parent)
{
	setObjectName(QStringLiteral("asset_chooser"));
	setWindowTitle(tr("Choose %1").arg(as::typeToPrettyString(assetType)));
	list_ = new QListWidget(this);
	list_->setObjectName(QStringLiteral("assets"));
	const QDir root(assets.rootPath());
	QVector<QPair<QString, Orvanta::OGUID>> rows;
	for (const as::Asset &asset : assets.assets(assetType))
		rows.append({root.relativeFilePath(asset.path()), asset.guid()});
	std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
	for (const auto &row : rows)
	{
		auto *item = new QListWidgetItem(row.first, list_);
		item->setData(guid_role, QString::fromLatin1(row.second.makeString().get()));
	}
	auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
	QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
	ok->setEnabled(false);
	connect(list_, &QListWidget::currentItemChanged, ok, [ok](QListWidgetItem *item) { ok->setEnabled(item); });
	connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
	connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
	connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
	auto *layout = new QVBoxLayout(this);
	layout->addWidget(list_);
	layout->addWidget(buttons);
}

Orvanta::OGUID AssetChooser::chosen() const
{
	Orvanta::OGUID guid;
	if (const QListWidgetItem *item = list_->currentItem())
		guid.setString(item->data(guid_role).toString().toLatin1().constData());
	return guid;
}

Orvanta::OGUID AssetChooser::choose(const as::AssetManager &assets, int assetType, QWidget *parent)
{
	AssetChooser dialog(assets, assetType, parent);
	return dialog.exec() == QDialog::Accepted ? dialog.chosen() : Orvanta::OGUID();
}

} // namespace nodes
