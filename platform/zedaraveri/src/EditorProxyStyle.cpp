#include <zedaraveri/EditorProxyStyle.h>

#include <QStyleFactory>

EditorProxyStyle::EditorProxyStyle()
	: QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

int EditorProxyStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
	QStyleHintReturn *returnData) const
{
	if (hint == SH_ToolTip_WakeUpDelay)
		return toolTipWakeUpDelayMs;
	return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void EditorProxyStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
	const QWidget *widget) const
{
	if (element == PE_FrameFocusRect)
		return;
	QProxyStyle::drawPrimitive(element, option, painter, widget);
}
