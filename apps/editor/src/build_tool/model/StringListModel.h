#pragma once

#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include "build_tool/model/InPlaceListModel.h"

#include <functional>

namespace build
{

// A list of engine strings as a one-column table under one title. It edits the vector it is given
// in place; the vector's owner keeps it alive.
class StringListModel : public InPlaceListModel<Orvanta::Vector<Orvanta::String>, 1>
{
	Q_OBJECT

public:
	// Turns an entered text into the text stored.
	using Normalizer = std::function<QString(const QString &text)>;

	explicit StringListModel(QObject *parent = nullptr);

	void set_title(const QString &title) { title_ = title; }
	void set_normalizer(Normalizer normalizer) { normalizer_ = std::move(normalizer); }

	QVariant data(const QModelIndex &index, int role) const override;
	// True also when the text is unchanged; dataChanged is emitted only for a real change.
	bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
	QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
	QString title_;
	Normalizer normalizer_;
};

} // namespace build
