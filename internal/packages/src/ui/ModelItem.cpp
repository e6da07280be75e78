#include <packages/ui/ModelItem.h>

#include <zedaraveri/core/Paths.h>

#include <Orvanta/String.h>

#include <QColor>

namespace pkg
{

namespace
{

QString memory_text(uint64_t size)
{
	return QString::fromUtf8(Orvanta::String::memory(size).get());
}

} // namespace

QColor dependency_color()
{
	return QColor(QStringLiteral("#93D73B"));
}

QColor defect_color()
{
	return QColor(255, 124, 124);
}

QColor warning_color()
{
	return QColor(232, 219, 76);
}

ModelItem::ModelItem(const QString &path, IconProvider icon_provider)
	: path_(path)
	, icon_provider_(std::move(icon_provider))
	, label_(core::getBasename(path))
{
}

QVariant ModelItem::data(int role) const
{
	switch (role)
	{
	case Qt::DisplayRole:
		return label_;
	case Qt::DecorationRole:
		if (!icon_asked_ && icon_provider_)
		{
			icon_asked_ = true;
			icon_ = icon_provider_(index());
		}
		return icon_;
	case Qt::ForegroundRole:
		return dependency_ ? QVariant(dependency_color()) : QVariant();
	case Qt::CheckStateRole:
		if (checkable_ && !forced_)
			return static_cast<int>(checked_ ? Qt::Checked : Qt::Unchecked);
		return {};
	case DependencyRole:
		return dependency_;
	case PathRole:
		return path_;
	case UsedRole:
		return static_cast<int>(forced_ || checked_ ? Qt::Checked : Qt::Unchecked);
	case DirRole:
		return is_dir_;
	default:
		return {};
	}
}

bool ModelItem::setData(const QVariant &value, int role)
{
	// The model reports the role that was set; the row looks different through another role, which
	// the view must hear of as well.
	const auto switch_flag = [this, &value](bool &flag, int repainted_role) {
		if (!value.canConvert<bool>() || value.toBool() == flag)
			return false;
		flag = value.toBool();
		emitDataChanged({repainted_role});
		return true;
	};
	switch (role)
	{
	case Qt::DecorationRole:
	{
		if (!value.canConvert<QIcon>())
			return false;
		const QIcon icon = qvariant_cast<QIcon>(value);
		if (icon.cacheKey() == icon_.cacheKey())
			return false;
		icon_ = icon;
		return true;
	}
	case Qt::CheckStateRole:
	case UsedRole:
	{
		bool is_int = false;
		const int state = value.toInt(&is_int);
		if (!is_int || forced_)
			return false;
		const bool checked = state == Qt::Checked;
		if (checked == checked_)
			return false;
		checked_ = checked;
		return true;
	}
	case DependencyRole:
		return switch_flag(dependency_, Qt::ForegroundRole);
	case CheckableRole:
		return !forced_ && switch_flag(checkable_, Qt::CheckStateRole);
	default:
		return false;
	}
}

Qt::ItemFlags ModelItem::flags() const
{
	if (checkable_ && !forced_)
		return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
	return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

void ModelItem::set_label_note(const QString &note)
{
	label_ = QStringLiteral("%1 [%2]").arg(core::getBasename(path_), note);
}

DirModelItem::DirModelItem(const QString &path, IconProvider icon_provider)
	: ModelItem(path, std::move(icon_provider))
{
	is_dir_ = 1;
}

AssetModelItem::AssetModelItem(const QString &path, IconProvider icon_provider, const Orvanta::OGUID &guid,
	uint64_t size, bool dependency)
	: ModelItem(path, std::move(icon_provider))
	, guid_(guid)
	, size_(size)
{
	dependency_ = dependency;
	label_ += QStringLiteral(" [%1]").arg(memory_text(size_));
}

QVariant AssetModelItem::data(int role) const
{
	switch (role)
	{
	case GuidRole:
		return QVariant::fromValue(guid_);
	case SizeRole:
		return QVariant::fromValue<quint64>(size_);
	default:
		return ModelItem::data(role);
	}
}

void AssetModelItem::set_label_note(const QString &note)
{
	label_ = QStringLiteral("%1 [%2, %3]").arg(core::getBasename(path_), memory_text(size_), note);
}

DefectiveAssetModelItem::DefectiveAssetModelItem(const QString &path, IconProvider icon_provider,
	const Orvanta::OGUID &guid, bool dependency)
	: AssetModelItem(path, std::move(icon_provider), guid, 0, dependency)
{
	checkable_ = false;
}

QVariant DefectiveAssetModelItem::data(int role) const
{
	switch (role)
	{
	case Qt::ForegroundRole:
		return defect_color();
	case SizeRole:
		return {};
	default:
		return AssetModelItem::data(role);
	}
}

bool DefectiveAssetModelItem::setData(const QVariant &, int)
{
	return false;
}

Qt::ItemFlags DefectiveAssetModelItem::flags() const
{
	return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

WarningAssetModelItem::WarningAssetModelItem(const QString &path, IconProvider icon_provider,
	const Orvanta::OGUID &guid, uint64_t size, bool dependency)
	: AssetModelItem(path, std::move(icon_provider), guid, size, dependency)
{
}

QVariant WarningAssetModelItem::data(int role) const
{
	if (role == Qt::ForegroundRole)
		return dependency_ ? dependency_color() : warning_color();
	return AssetModelItem::data(role);
}

} // namespace pkg
