#pragma once

#include <zedaraveri/core/TreeItem.h>

#include <QAbstractItemModel>
#include <QStringList>

#include <memory>

namespace core
{

// A one-column item model over a tree of TreeItems: data, setData and flags go to the item of the
// index, and a setData the item accepts is reported by dataChanged with the role that was set. The
// model owns the root item, which is no row itself.
class TreeModel : public QAbstractItemModel
{
	Q_OBJECT

public:
	// Takes ownership of root (a plain TreeItem when null).
	explicit TreeModel(TreeItem *root = nullptr, QObject *parent = nullptr);
	~TreeModel() override;

	TreeItem *root() const { return root_.get(); }
	// The item of an index of this model; the root for an invalid index.
	TreeItem *itemFromIndex(const QModelIndex &index) const;
	// The index of an item of this model's tree (in that column); invalid for the root.
	QModelIndex indexOf(const TreeItem *item, int column = 0) const;
	// The column titles; the model has as many columns (one while no header is set). The items
	// answer every column through TreeItem::data(column, role).
	void setHeader(const QStringList &titles);
	const QStringList &header() const { return header_; }
	// Removes every row (the root stays), as one model reset.
	void clear();

	QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
	QModelIndex parent(const QModelIndex &child) const override;
	int rowCount(const QModelIndex &parent = QModelIndex()) const override;
	int columnCount(const QModelIndex &parent = QModelIndex()) const override;
	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
	bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
	Qt::ItemFlags flags(const QModelIndex &index) const override;
	QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
	bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
	bool canFetchMore(const QModelIndex &parent) const override;
	void fetchMore(const QModelIndex &parent) override;

private:
	friend class TreeItem;

	std::unique_ptr<TreeItem> root_;
	QStringList header_;
};

} // namespace core
