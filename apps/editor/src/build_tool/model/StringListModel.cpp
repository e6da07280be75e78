#include "build_tool/model/StringListModel.h"

namespace build
{

StringListModel::StringListModel(QObject *parent)
	: InPlaceListModel(parent)
{
}

QVariant StringListModel::data(const QModelIndex &index, int role) const
{
	const Orvanta::String *found = element(index);
	if (!found || (role != Qt::DisplayRole && role != Qt::EditRole))
		return QVariant();
	// Up to the first NUL, as the engine reads its strings.
	return QString::fromUtf8(found->get());
}

bool StringListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
	Orvanta::String *found = element(index);
	if (!found || role != Qt::EditRole)
		return false;
	const QString text = normalizer_ ? normalizer_(value.toString()) : value.toString();
	const QByteArray bytes = text.toUtf8();
	if (found->str() != std::string(bytes.constData(), static_cast<size_t>(bytes.size())))
	{
		*found = Orvanta::String(bytes.constData(), static_cast<size_t>(bytes.size()));
		emit dataChanged(index, index);
	}
	return true;
}

QVariant StringListModel::headerData(int, Qt::Orientation orientation, int role) const
{
	if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
		return QVariant();
	return title_;
}

} // namespace build
