#include <zedaraveri/widgets/IconTooltipDecorator.h>

#include <QBuffer>
#include <QByteArray>
#include <QIcon>
#include <QPixmap>
#include <QString>

QString IconTooltipDecorator::decorate(const QString &text, const QIcon &icon, int width, int height)
{
	if (icon.isNull() || width <= 0 || height <= 0)
		return text;
	QPixmap pixmap = icon.pixmap(width, height);
	if (pixmap.isNull())
		return text;
	// An icon only scales down; a small picture is brought up to the size asked for.
	if (pixmap.width() != width && pixmap.height() != height)
		pixmap = pixmap.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);

	QByteArray png;
	QBuffer buffer(&png);
	buffer.open(QIODevice::WriteOnly);
	if (!pixmap.save(&buffer, "PNG"))
		return text;
	// One pass: a "%1" in the text must stay as it is, not be taken for a later placeholder.
	return QStringLiteral("<p style=\"white-space:pre\">%1</p><img src=\"data:image/png;base64,%2\" width=\"%3\" "
						  "height=\"%4\">")
		.arg(text.toHtmlEscaped(), QString::fromLatin1(png.toBase64()), QString::number(pixmap.width()),
			QString::number(pixmap.height()));
}
