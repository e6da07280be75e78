#pragma once

#include <build_tool_core/Resolution.h>

#include <QAbstractListModel>
#include <QVector>

namespace build
{

// The resolutions offered to the built application, each a user-checkable row labelled
// "1920x1080 [16:9]". Role ResolutionRole carries the row's Resolution. Only the check state can be
// set, and setting the state a row already has emits nothing.
class ResolutionsModel : public QAbstractListModel
{
	Q_OBJECT

public:
	static constexpr int ResolutionRole = Qt::UserRole + 1;

	explicit ResolutionsModel(QObject *parent = nullptr);

	// Replaces the rows, all unchecked, in the list's order.
	void set_resolutions(const QVector<Resolution> &resolutions);
	// Appends one row (a stored resolution that is no preset), checked or not.
	void append_resolution(const Resolution &resolution, bool checked);
	Resolution resolution(int row) const;
	bool isChecked(int row) const;
	// The checked resolutions in row order.
	QVector<Resolution> checked_resolutions() const;

	int rowCount(const QModelIndex &parent = QModelIndex()) const override;
	QVariant data(const QModelIndex &index, int role) const override;
	Qt::ItemFlags flags(const QModelIndex &index) const override;
	bool setData(const QModelIndex &index, const QVariant &value, int role) override;

private:
	// A valid index of this model whose row exists.
	bool holds(const QModelIndex &index) const;

	struct Row
	{
		Resolution resolution;
		QString label;
		bool checked = false;
	};
	QVector<Row> rows_;
};

} // namespace build
