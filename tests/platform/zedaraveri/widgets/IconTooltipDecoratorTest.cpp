#include <zedaraveri/widgets/IconTooltipDecorator.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace
{

QIcon filledIcon(int width, int height, const QColor &color)
{
	QPixmap pixmap(width, height);
	pixmap.fill(color);
	return QIcon(pixmap);
}

// The picture embedded in a tip, decoded; null when there is none.
QImage embeddedImage(const QString &html)
{
	const QRegularExpression img(QStringLiteral("<img src=\"data:image/png;base64,([A-Za-z0-9+/=]+)\""));
	const QRegularExpressionMatch match = img.match(html);
	if (!match.hasMatch())
		return {};
	return QImage::fromData(QByteArray::fromBase64(match.captured(1).toLatin1()), "PNG");
}

TEST(IconTooltipDecorator, JustTheTextWithoutAPicture)
{
	EXPECT_EQ(IconTooltipDecorator::decorate("textures/a.png", QIcon(), 256, 256), "textures/a.png");
	const QIcon red = filledIcon(8, 8, Qt::red);
	EXPECT_EQ(IconTooltipDecorator::decorate("a", red, 0, 256), "a");
	EXPECT_EQ(IconTooltipDecorator::decorate("a", red, 256, -1), "a");
}

TEST(IconTooltipDecorator, EmbedsTheIconAtTheSizeAskedForBelowTheEscapedText)
{
	struct Case
	{
		QSize icon;
		QSize shown;
	};
	const Case cases[] = {
		{{4, 4}, {256, 256}},     // a small picture is brought up
		{{512, 512}, {256, 256}}, // a large one down
		{{512, 256}, {256, 128}}, // the aspect kept
		{{256, 256}, {256, 256}},
	};
	for (const Case &c : cases)
	{
		const QString html = IconTooltipDecorator::decorate(
			"textures/<a> & b.png", filledIcon(c.icon.width(), c.icon.height(), Qt::red), 256, 256);
		EXPECT_TRUE(html.contains("textures/&lt;a&gt; &amp; b.png")) << html.left(80).toStdString();
		EXPECT_LT(html.indexOf("textures/"), html.indexOf("<img")) << "text first";
		const QImage image = embeddedImage(html);
		ASSERT_FALSE(image.isNull()) << c.icon.width();
		EXPECT_EQ(image.size(), c.shown) << c.icon.width();
		EXPECT_EQ(QColor(image.pixel(image.width() / 2, image.height() / 2)), QColor(Qt::red));
		EXPECT_TRUE(html.contains(QStringLiteral("width=\"%1\" height=\"%2\"").arg(c.shown.width()).arg(c.shown.height())));
	}
}

// Placeholder-like text in a path is the path's own: it comes out as it went in.
TEST(IconTooltipDecorator, PercentSignsInTheTextStayAsTheyAre)
{
	const QString html =
		IconTooltipDecorator::decorate("textures/%1_%2 100%.png", filledIcon(8, 8, Qt::red), 16, 16);
	EXPECT_TRUE(html.startsWith("<p style=\"white-space:pre\">textures/%1_%2 100%.png</p><img"))
		<< html.left(80).toStdString();
	EXPECT_TRUE(html.endsWith("width=\"16\" height=\"16\">")) << html.right(40).toStdString();
	EXPECT_FALSE(embeddedImage(html).isNull());
}

} // namespace
