#pragma once

#include <zedaraveri/core/TreeItem.h>

#include <QString>
#include <QVariant>

// A tree row with a name and a check box (checked at first) that counts its deletions, so tests see
// which subtrees went.
class NamedTreeItem : public core::TreeItem
{
public:
	explicit NamedTreeItem(const QString &name, int *deleted = nullptr)
		: name_(name)
		, deleted_(deleted)
	{
	}
	~NamedTreeItem() override
	{
		if (deleted_)
			++*deleted_;
	}

	QVariant data(int role) const override
	{
		if (role == Qt::DisplayRole)
			return name_;
		if (role == Qt::CheckStateRole)
			return checked_ ? Qt::Checked : Qt::Unchecked;
		return {};
	}
	// Only the check state changes, and only to another value.
	bool setData(const QVariant &value, int role) override
	{
		if (role != Qt::CheckStateRole || (value.toInt() == Qt::Checked) == checked_)
			return false;
		checked_ = value.toInt() == Qt::Checked;
		return true;
	}
	Qt::ItemFlags flags() const override { return core::TreeItem::flags() | Qt::ItemIsUserCheckable; }

	// Open to the tests: what an item does when a change of its own touches another role.
	void announce(const QVector<int> &roles) const { emitDataChanged(roles); }

private:
	QString name_;
	int *deleted_;
	bool checked_ = true;
};
