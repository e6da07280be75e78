#include <zedaraveri/as_deps/DependencyTreeModel.h>

#include <zedaraveri/as/AssetMetaTypes.h>
#include <zedaraveri/as/AssetProjectPath.h>
#include <zedaraveri/as/AssetPaths.h>

#include <Orvanta/HashSet.h>

#include <QFileInfo>
#include <QFont>

namespace as_deps
{

DependencyTreeModel::DependencyTreeModel(PathLookup lookup, QObject *parent)
	: QStandardItemModel(parent), lookup_(lookup ? std::move(lookup) : PathLookup(&DependencyTreeModel::projectPath))
{
}

DependencyTreeModel::~DependencyTreeModel() = default;

QString DependencyTreeModel::projectPath(const Orvanta::OGUID &guid)
{
	return as::projectRelativePath(guid);
}

void DependencyTreeModel::showUsers(const UsingThisOneData &data)
{
	clear();
	setHorizontalHeaderLabels({tr("Name"), tr("Path")});
	for (const UsingThisOneData::Item &item : data.items)
	{
		QStandardItem *asked = appendAsked(item.asset);
		for (const Orvanta::OGUID &user : item.users)
			appendAsset(asked, user, KIND_ASSET);
		for (const QString &file : item.files)
			appendChild(asked, QFileInfo(file).fileName(), file, KIND_FILE);
	}
}

void DependencyTreeModel::showNodes(const NodesUsingThisOneData &data)
{
	clear();
	setHorizontalHeaderLabels({tr("Name"), tr("Path / Number")});
	for (const NodesUsingThisOneData::Item &item : data.items)
	{
		QStandardItem *asked = appendAsked(item.asset);
		for (const NodesUsingThisOneData::Node &node : item.nodes)
			appendChild(asked, QString::fromUtf8(node.name.get()), QString::number(node.number), KIND_NODE);
	}
}

void DependencyTreeModel::showUsed(const UsedData &data)
{
	clear();
	setHorizontalHeaderLabels({tr("Name"), tr("Path")});
	for (const UsedData::Item &item : data.items)
	{
		QStandardItem *asked = appendAsked(item.asset);
		for (const Orvanta::OGUID &used : item.used)
			appendAsset(asked, used, KIND_ASSET);
		for (const Orvanta::OGUID &missing : item.missing)
		{
			appendChild(asked, as::guidToText(missing), tr("missing"), KIND_MISSING);
			asked->child(asked->rowCount() - 1, NAME_COLUMN)->setData(QVariant::fromValue(missing), GUID_ROLE);
		}
	}
}

QStandardItem *DependencyTreeModel::appendAsked(const Orvanta::OGUID &guid)
{
	auto *nameItem = new QStandardItem();
	auto *detailItem = new QStandardItem();
	QFont bold = nameItem->font();
	bold.setBold(true);
	for (QStandardItem *item : {nameItem, detailItem})
	{
		item->setEditable(false);
		item->setFont(bold);
	}
	nameItem->setData(QVariant::fromValue(guid), GUID_ROLE);
	nameItem->setData(KIND_ASKED, KIND_ROLE);
	nameItem->setData(false, DELETED_ROLE);
	nameRow(nameItem, detailItem);
	appendRow({nameItem, detailItem});
	return nameItem;
}

void DependencyTreeModel::appendAsset(QStandardItem *parent, const Orvanta::OGUID &guid, int kind)
{
	appendChild(parent, QString(), QString(), kind);
	QStandardItem *nameItem = parent->child(parent->rowCount() - 1, NAME_COLUMN);
	nameItem->setData(QVariant::fromValue(guid), GUID_ROLE);
	nameRow(nameItem, parent->child(parent->rowCount() - 1, DETAIL_COLUMN));
}

void DependencyTreeModel::appendChild(QStandardItem *parent, const QString &name, const QString &detail, int kind)
{
	auto *nameItem = new QStandardItem(name);
	auto *detailItem = new QStandardItem(detail);
	nameItem->setEditable(false);
	detailItem->setEditable(false);
	nameItem->setData(kind, KIND_ROLE);
	parent->appendRow({nameItem, detailItem});
}

void DependencyTreeModel::nameRow(QStandardItem *nameItem, QStandardItem *detailItem) const
{
	const Orvanta::OGUID guid = nameItem->data(GUID_ROLE).value<Orvanta::OGUID>();
	const QString path = lookup_(guid);
	QString text = path.isEmpty() ? as::guidToText(guid) : QFileInfo(path).fileName();
	if (nameItem->data(DELETED_ROLE).toBool())
		text = tr("%1 (deleted)").arg(text);
	nameItem->setText(text);
	detailItem->setText(path);
}

void DependencyTreeModel::assetChanged(const Orvanta::OGUID &guid)
{
	if (guid.isEmpty())
		return;
	for (int row = 0; row < rowCount(); ++row)
	{
		QStandardItem *asked = item(row, NAME_COLUMN);
		if (assetAt(asked->index()) == guid)
			nameRow(asked, item(row, DETAIL_COLUMN));
		for (int child = 0; child < asked->rowCount(); ++child)
		{
			QStandardItem *nameItem = asked->child(child, NAME_COLUMN);
			if (assetAt(nameItem->index()) == guid)
				nameRow(nameItem, asked->child(child, DETAIL_COLUMN));
		}
	}
}

void DependencyTreeModel::assetRemoved(const Orvanta::OGUID &guid)
{
	if (guid.isEmpty())
		return;
	for (int row = 0; row < rowCount(); ++row)
	{
		QStandardItem *asked = item(row, NAME_COLUMN);
		if (assetAt(asked->index()) == guid)
		{
			asked->setData(true, DELETED_ROLE);
			nameRow(asked, item(row, DETAIL_COLUMN));
		}
		for (int child = asked->rowCount() - 1; child >= 0; --child)
		{
			QStandardItem *nameItem = asked->child(child, NAME_COLUMN);
			if (nameItem->data(KIND_ROLE).toInt() == KIND_ASSET && assetAt(nameItem->index()) == guid)
				asked->removeRow(child);
		}
	}
}

Orvanta::OGUID DependencyTreeModel::assetAt(const QModelIndex &index) const
{
	if (!index.isValid() || index.model() != this)
		return Orvanta::OGUID::empty();
	const QModelIndex nameIndex = index.sibling(index.row(), NAME_COLUMN);
	const int kind = nameIndex.data(KIND_ROLE).toInt();
	if (kind != KIND_ASKED && kind != KIND_ASSET)
		return Orvanta::OGUID::empty();
	return nameIndex.data(GUID_ROLE).value<Orvanta::OGUID>();
}

Orvanta::Vector<Orvanta::OGUID> DependencyTreeModel::assetsAt(const QModelIndexList &indexes) const
{
	Orvanta::Vector<Orvanta::OGUID> result;
	Orvanta::HashSet<Orvanta::OGUID> seen;
	for (const QModelIndex &index : indexes)
	{
		const Orvanta::OGUID guid = assetAt(index);
		if (!guid.isEmpty() && seen.append(guid))
			result.append(guid);
	}
	return result;
}

Orvanta::Vector<Orvanta::OGUID> DependencyTreeModel::askedAssets() const
{
	Orvanta::Vector<Orvanta::OGUID> result;
	for (int row = 0; row < rowCount(); ++row)
		result.append(assetAt(index(row, NAME_COLUMN)));
	return result;
}

} // namespace as_deps
