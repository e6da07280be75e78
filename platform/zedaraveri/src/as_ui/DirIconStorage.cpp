#include <zedaraveri/as_ui/DirIconStorage.h>

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace as
{

DirIconStorage::DirIconStorage() = default;

QIcon DirIconStorage::icon(Kind kind) const
{
	auto it = icons_.constFind(kind);
	if (it != icons_.constEnd())
		return *it;
	QIcon base = qApp ? qApp->style()->standardIcon(QStyle::SP_DirIcon) : QIcon();
	QIcon result = base;
	if (kind != KIND_FOLDER)
	{
		// A small corner mark tells system folders and the data folder apart from the project's own.
		QPixmap pixmap = base.isNull() ? QPixmap(16, 16) : base.pixmap(16, 16);
		if (base.isNull())
			pixmap.fill(Qt::transparent);
		QPainter painter(&pixmap);
		painter.setPen(Qt::NoPen);
		painter.setBrush(kind == KIND_SYSTEM ? QColor(0xc0, 0x60, 0x40) : QColor(0x60, 0xa0, 0xd0));
		painter.drawEllipse(QRect(9, 9, 6, 6));
		painter.end();
		result = QIcon(pixmap);
	}
	icons_.insert(kind, result);
	return result;
}

DirIconStorage::Kind DirIconStorage::kindOf(const QString &relativePath)
{
	if (relativePath.isEmpty())
		return KIND_ROOT;
	const QString top = relativePath.section(QLatin1Char('/'), 0, 0);
	if (top == QLatin1String("configs") || top == QLatin1String("core") || top == QLatin1String("editor2"))
		return KIND_SYSTEM;
	return KIND_FOLDER;
}

} // namespace as
