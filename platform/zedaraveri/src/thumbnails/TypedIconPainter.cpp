#include "TypedIconPainter.h"

#include <zedaraveri/as/AssetType.h>

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

QImage TypedIconPainter::paint(int assetType, const QString &extension, int size)
{
	QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
	image.fill(Qt::transparent);

	// One hue per type, spread over the circle; plain files are grey.
	const bool known = assetType > as::ASSET_TYPE_UNKNOWN && assetType < as::ASSET_TYPE_COUNT;
	const QColor sheet = known ? QColor::fromHsv((assetType * 360 / as::ASSET_TYPE_COUNT) % 360, 150, 190)
							   : QColor(150, 150, 150);

	QPainter painter(&image);
	painter.setRenderHint(QPainter::Antialiasing);
	const qreal margin = size * 0.12;
	const qreal fold = size * 0.22;
	const QRectF page(margin, margin * 0.5, size - 2 * margin, size - margin);
	QPainterPath outline;
	outline.moveTo(page.topLeft());
	outline.lineTo(page.right() - fold, page.top());
	outline.lineTo(page.right(), page.top() + fold);
	outline.lineTo(page.bottomRight());
	outline.lineTo(page.bottomLeft());
	outline.closeSubpath();
	painter.fillPath(outline, sheet);

	QPainterPath corner;
	corner.moveTo(page.right() - fold, page.top());
	corner.lineTo(page.right() - fold, page.top() + fold);
	corner.lineTo(page.right(), page.top() + fold);
	corner.closeSubpath();
	painter.fillPath(corner, sheet.darker(140));

	const QString label = extension.left(4).toUpper();
	if (!label.isEmpty())
	{
		QFont font;
		font.setBold(true);
		font.setPixelSize(std::max(6, size / 5));
		painter.setFont(font);
		painter.setPen(Qt::white);
		painter.drawText(page.adjusted(0, fold, 0, 0), Qt::AlignCenter, label);
	}
	return image;
}
