#include <zedaraveri/EditorProxyStyle.h>

#include <QImage>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include <gtest/gtest.h>

namespace
{

TEST(EditorProxyStyle, IsFusionWithTheEditorTweaks)
{
	EditorProxyStyle style;
	ASSERT_NE(style.baseStyle(), nullptr);
	EXPECT_EQ(style.baseStyle()->objectName().toLower(), "fusion");
	EXPECT_EQ(style.styleHint(QStyle::SH_ToolTip_WakeUpDelay), EditorProxyStyle::toolTipWakeUpDelayMs);
	EXPECT_EQ(style.styleHint(QStyle::SH_ToolTipLabel_Opacity), style.baseStyle()->styleHint(QStyle::SH_ToolTipLabel_Opacity));
}

TEST(EditorProxyStyle, DrawsNoFocusRectangle)
{
	EditorProxyStyle style;
	QImage image(32, 32, QImage::Format_ARGB32);
	image.fill(Qt::transparent);
	const QImage blank = image;
	{
		QPainter painter(&image);
		QStyleOptionFocusRect option;
		option.rect = QRect(2, 2, 28, 28);
		option.palette.setColor(QPalette::WindowText, Qt::white);
		option.state = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
		style.drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter);
	}
	EXPECT_EQ(image, blank);
}

} // namespace
