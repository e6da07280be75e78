#pragma once

#include <QAbstractTableModel>

#include <type_traits>
#include <utility>

namespace build
{

// A table of one row per element of a list that its owner keeps alive and the model edits in
// place; every cell of a row is editable.
template<typename List, int Columns>
class InPlaceListModel : public QAbstractTableModel
{
public:
	using Element = std::remove_reference_t<decltype(std::declval<List &>()[0])>;

	explicit InPlaceListModel(QObject *parent = nullptr)
		: QAbstractTableModel(parent)
	{
	}

	void set_list(List *list)
	{
		beginResetModel();
		list_ = list;
		endResetModel();
	}

	int rowCount(const QModelIndex &parent = QModelIndex()) const override
	{
		return parent.isValid() || !list_ ? 0 : int(list_->size());
	}

	int columnCount(const QModelIndex &parent = QModelIndex()) const override
	{
		return parent.isValid() ? 0 : Columns;
	}

	Qt::ItemFlags flags(const QModelIndex &index) const override
	{
		return element(index) ? QAbstractTableModel::flags(index) | Qt::ItemIsEditable : Qt::NoItemFlags;
	}

protected:
	// The element of a cell of this table; null for any other index.
	Element *element(const QModelIndex &index) const
	{
		if (!index.isValid() || index.model() != this || !list_ || index.row() < 0 || index.row() >= int(list_->size())
			|| index.column() < 0 || index.column() >= Columns)
			return nullptr;
		return &(*list_)[index.row()];
	}

private:
	List *list_ = nullptr;
};

} // namespace build
