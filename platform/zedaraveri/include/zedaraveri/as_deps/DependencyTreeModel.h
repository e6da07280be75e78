#pragma once

#include <zedaraveri/as_deps/NodesUsingThisOneData.h>
#include <zedaraveri/as_deps/UsedData.h>
#include <zedaraveri/as_deps/UsingThisOneData.h>

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QModelIndexList>
#include <QStandardItemModel>

#include <functional>

namespace as_deps
{

// The rows of a dependency window: per asked asset a title row (its name and path), below it what
// the window lists. Column 0 is the name; column 1 the path, or a node's number. Assets are named
// through the path lookup, so a rename or move shows again on assetChanged.
class DependencyTreeModel : public QStandardItemModel
{
	Q_OBJECT

public:
	enum Kind
	{
		KIND_ASKED = 0,
		KIND_ASSET = 1,
		KIND_FILE = 2,
		KIND_NODE = 3,
		KIND_MISSING = 4,
	};
	enum Role
	{
		// The row's asset GUID (asked, asset and missing rows).
		GUID_ROLE = Qt::UserRole + 1,
		KIND_ROLE,
		// An asked asset removed from the project while the window was open.
		DELETED_ROLE,
	};
	enum Column
	{
		NAME_COLUMN = 0,
		DETAIL_COLUMN = 1,
	};

	// The path of a GUID relative to the data folder (or its package path); "" when none is known.
	using PathLookup = std::function<QString(const Orvanta::OGUID &guid)>;

	// An empty lookup names assets through the editor's asset manager and the engine's file system.
	explicit DependencyTreeModel(PathLookup lookup = nullptr, QObject *parent = nullptr);
	~DependencyTreeModel() override;

	void showUsers(const UsingThisOneData &data);
	void showNodes(const NodesUsingThisOneData &data);
	void showUsed(const UsedData &data);

	// Names the asset's rows again.
	void assetChanged(const Orvanta::OGUID &guid);
	// Drops the rows listing the asset; its title rows stay, marked deleted.
	void assetRemoved(const Orvanta::OGUID &guid);

	// The asset GUID of an asked or asset row; empty for the others.
	Orvanta::OGUID assetAt(const QModelIndex &index) const;
	// The asset GUIDs of the rows, each once, in row order.
	Orvanta::Vector<Orvanta::OGUID> assetsAt(const QModelIndexList &indexes) const;
	// The asked assets, in the order asked.
	Orvanta::Vector<Orvanta::OGUID> askedAssets() const;

	// The lookup used when none is given.
	static QString projectPath(const Orvanta::OGUID &guid);

private:
	QStandardItem *appendAsked(const Orvanta::OGUID &guid);
	void appendAsset(QStandardItem *parent, const Orvanta::OGUID &guid, int kind);
	void appendChild(QStandardItem *parent, const QString &name, const QString &detail, int kind);
	void nameRow(QStandardItem *nameItem, QStandardItem *detailItem) const;

	PathLookup lookup_;
};

} // namespace as_deps
