#pragma once

#include <QSortFilterProxyModel>

namespace tprof
{

// The texture table's rows as shown: core textures hidden unless displayed, textures with no video
// memory never shown; sizes and resolutions sorted by their numbers.
class TexturesFilterProxyModel : public QSortFilterProxyModel
{
	Q_OBJECT

public:
	using QSortFilterProxyModel::QSortFilterProxyModel;

	bool display_core() const { return display_core_; }
	void set_display_core(bool display);

protected:
	bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
	bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
	bool display_core_ = true;
};

} // namespace tprof
