#include <zedaraveri/viewport/TextureScreenDensityWidget.h>

#include <Orvanta/Renderer.h>

#include <QLabel>

#include <gtest/gtest.h>

TEST(TextureScreenDensityWidget, LegendOfEachModesScale)
{
	struct Row
	{
		int mode;
		QStringList labels;
	};
	const Row rows[] = {
		{Orvanta::Renderer::DEBUG_MODE_TEXEL_DENSITY, {"64", "256", "1024"}},
		{Orvanta::Renderer::DEBUG_MODE_TEXEL_DENSITY_CLOSE, {"256", "1024", "4096"}},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.mode);
		TextureScreenDensityWidget legend(row.mode);
		EXPECT_EQ(legend.getMode(), row.mode);
		EXPECT_EQ(legend.getScaleLabels(), row.labels);
		QStringList texts;
		for (const QLabel *label : legend.findChildren<QLabel *>())
			texts.append(label->text());
		for (const QString &expected : row.labels)
			EXPECT_TRUE(texts.contains(expected)) << expected.toStdString();
		EXPECT_TRUE(texts.contains(QStringLiteral("No texture")));
	}
}
